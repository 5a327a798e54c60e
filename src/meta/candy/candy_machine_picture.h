#pragma once

#include "app/ui_kit/part.h"

class Image;

/// Keeps a picture of the candy machine at the level that the player owns.
class CandyMachinePicture : public Component {
public:
    static constexpr int LOOKS = 3;

    explicit CandyMachinePicture(Ref<Image> body) : body(std::move(body)) {}

    void CreateStep() override;

private:
    void ShowLevel(int64_t level);

    Ref<Image> body;
};

/// The machine, 400 by 520, with its globe full or nearly empty.
kit::Node BuildCandyMachine(kit::Node parent, bool isFull);
