#pragma once

/// How the player paid to go on with a lost level.
enum class KeepGoingOptions { Video, PowerUp };
