#pragma once

#include <memory>
#include <vector>

#include "map/path/map_path_item.h"

class AbstractGateController;
class NodeData;
class SmallPresentReward;
class Text;

/// A stop on the path, with a few levels that are played in order. One complete level opens the way on.
class MapNodeController : public MapPathItem {
public:
    struct Parts {
        Ref<Corvane::AnimatorDriver> animator;
        Ref<Text> nodeLabel;
        /// Marks a node that cannot be reached yet.
        Ref<SceneObject> disabledStateObject;
        /// Marks the node to play next.
        Ref<SceneObject> selectedStateObject;
        std::vector<Ref<SceneObject>> completedLevelObjects;
        Ref<SceneObject> keyObject;
        Ref<SmallPresentReward> present = {};
        /// The gate between this node and the one before it.
        Ref<AbstractGateController> nodeGate = {};
    };

    explicit MapNodeController(Parts parts);

    void InitializeNode(int nodeIndex, std::shared_ptr<NodeData> record);

    const std::shared_ptr<NodeData>& Data() const { return data; }
    const Ref<AbstractGateController>& NodeGate() const { return parts.nodeGate; }

    /// -1 when every level is complete.
    int GetFirstUnfinishedLevelIndex() const;
    int GetCompleteLevelCount() const;
    /// Whether the node has been begun and its next level pays a key.
    bool HasActiveKeyLevel() const;
    bool HasUnclaimedKeys() const;

    bool HasPathReward() const override;
    bool IsLocked() const override { return GetCompleteLevelCount() == 0; }
    void SetupItem(Ref<Canvas> canvas, bool isVisible) override;
    void PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete) override;

    /// What a tap does.
    void TriggerNodeSelected() { OnMapNodeSelected(this); }

    Event<Ref<MapNodeController>> OnMapNodeSelected;

private:
    void MarkReached();

    Parts parts;
    std::shared_ptr<NodeData> data;
};
