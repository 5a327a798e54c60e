#pragma once

/// What has come of a rewarded video so far. The reward and the close arrive in either order, and a video that is
/// closed early brings no reward.
struct VideoOutcome {
    bool rewarded = false;
    bool closed = false;

    bool Paid() const { return rewarded && closed; }
};
