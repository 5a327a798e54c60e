#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

class Text;

/// The last lines of the game's log, newest at the bottom, for a test scene whose harnesses report by logging. Its
/// text shows tags as they are.
class LogView : public Component {
public:
    static constexpr size_t LINE_COUNT = 10;

    explicit LogView(Ref<Text> output) : output(std::move(output)) {}

    void CreateStep() override;

private:
    void HandleLine(std::string_view message);

    Ref<Text> output;
    std::deque<std::string> lines;
};
