#pragma once

#include <memory>
#include <string>

#include "framework/navigation/loading_screens.h"

class Image;
class Text;
class TipData;

/// The loading screen between worlds, maps and kitchens: the world's truck on the road, and a tip.
class TruckLoadingScreen : public Corvane::AnimatorLoadingScreen {
public:
    /// Whose truck to show, and which tip.
    class TruckLoadingScreenData : public ILoadingScreenData {
    public:
        /// With a random tip, or none.
        TruckLoadingScreenData(std::string loadingWorldID, bool showTip);
        TruckLoadingScreenData(std::string loadingWorldID, const std::string& tipID);
        TruckLoadingScreenData(std::string loadingWorldID, const char* tipID)
            : TruckLoadingScreenData(std::move(loadingWorldID), std::string(tipID)) {}

        const std::string& LoadingWorldID() const { return loadingWorldID; }
        bool ShowTip() const { return showTip; }
        /// Null when there is no such tip.
        const std::shared_ptr<TipData>& LoadingScreenTip() const { return loadingScreenTip; }

    private:
        std::string loadingWorldID;
        bool showTip;
        std::shared_ptr<TipData> loadingScreenTip;
    };

    struct Parts {
        Ref<Image> truckImage;
        Ref<SceneObject> loadingTipParent;
        Ref<Text> tipText;
    };

    TruckLoadingScreen(Ref<Corvane::AnimatorDriver> animator, float minimumDisplayTime, Parts parts);

protected:
    void HandleLoadingData(const SetupData& data) override;
    void CloseComplete() override;

private:
    Parts parts;
};
