/*
 * Builds scrolling areas from a view box with a content box inside it, and lays a track and a
 * thumb over them. `ScrollList` and `ScrollGrid` go through `Scrolling`, while `DataList` adds its
 * own component, and all three end in `Finish`. A row, column or grid must be set up on the
 * content before `AsContent` runs, because that step adds the fitter whose direction `AsContent`
 * then narrows.
 */
#include "app/ui_kit/lists.h"

#include "app/ui_kit/pictures.h"
#include "engine/core/numbers.h"
#include "engine/ui/layout/content_size_fitter.h"

namespace kit {

namespace {

/// Shows, along a list's right or bottom edge, that it scrolls and which part of it is in view: a thumb on a track.
class ScrollThumb : public LayoutController {
public:
    ScrollThumb(Ref<ScrollView> list, Ref<Image> track, Ref<Image> thumb) : list(list), track(track), thumb(thumb) {
        list->OnScrolled.Add(this, &ScrollThumb::PlaceChildren);
    }

    void PlaceChildren() override {
        constexpr float THICKNESS = 10, END_GAP = 20, SHORTEST = 60;
        const float hidden = list->ContentLength() - list->ViewLength();
        track->SetEnabled(hidden > 1);
        thumb->SetEnabled(hidden > 1);
        // Up to one unit of overhang counts as nothing to scroll. Leaving here also keeps the
        // division by `hidden` below away from zero.
        if (hidden <= 1) return;

        const float length = list->ViewLength() - 2 * END_GAP;
        // The thumb takes the share of the track that the view takes of the content. With a view
        // of 440 and content of 880, the track is 400 and the thumb 200; an offset of 220 out of
        // 440 hidden then starts it at 20 + 200 * 0.5 = 120.
        const float thumbLength = std::max(SHORTEST, length * list->ViewLength() / list->ContentLength());
        const float start = END_GAP + (length - thumbLength) * Clamp01(list->Offset() / hidden);
        Place(*track, END_GAP, length, THICKNESS);
        Place(*thumb, start, thumbLength, THICKNESS);
    }

private:
    void Place(Image& bar, float start, float length, float thickness) const {
        const Rect view = GetRectTransform().LocalRect();
        const bool row = list->GetAxis() == Axis::Horizontal;
        const Vec2 size = row ? Vec2(length, thickness) : Vec2(thickness, length);
        // With y up, a row's bar is measured from the bottom left corner and a column's down from
        // the top right. The middle lies one thickness inside the edge, so a bar of 10 leaves 5
        // clear beside it.
        const Vec2 centre =
            row ? view.min + Vec2(start + length / 2, thickness) : view.max - Vec2(thickness, start + length / 2);
        bar.Object().SetLocalPosition(centre);
        bar.GetRectTransform().SetSize(size);
    }

    Ref<ScrollView> list;
    Ref<Image> track;
    Ref<Image> thumb;
};

/// Makes the content as broad as its view, and pins it to the view's start.
RectTransform& AsContent(Node content, Axis axis) {
    const bool row = axis == Axis::Horizontal;
    RectTransform& rect = RectTransform::Of(*content);
    rect.SetAnchors(row ? BOTTOM_LEFT : TOP_LEFT, row ? TOP_LEFT : TOP_RIGHT);
    rect.SetPivot(TOP_LEFT);
    rect.SetSizeDelta(Vec2(0));
    // Across the list the anchors already set the size, so the fitter may only work along it.
    if (const auto fitter = content->GetComponent<ContentSizeFitter>()) fitter->SetFit(row ? Fit::Width : Fit::Height);
    return rect;
}

void Finish(Ref<ScrollView> list) {
    if (list->GetAxis() == Axis::Horizontal) list->SetShortAlignment(0.5f);
    // Added after the content, and the track before the thumb, so that each is drawn over what
    // came before it.
    const auto track = Surface(list, "Track", "atlas_ui/Rounded", INK.WithAlpha(0.12f));
    const auto thumb = Surface(list, "Thumb", "atlas_ui/Rounded", INK.WithAlpha(0.5f));
    list->Object().AddComponent<ScrollThumb>(list, track, thumb);
}

Part<ScrollView> Scrolling(Node view, Node content, Axis axis) {
    const Ref<ScrollView> list = view->AddComponent<ScrollView>(AsContent(content, axis), axis);
    Finish(list);
    return list;
}

} // namespace

Part<ScrollView> ScrollList(Node parent, std::string name, Axis axis, const Flow& flow) {
    const Node view = Box(parent, std::move(name));
    const Node content = Box(view, "Content");
    return Scrolling(view, axis == Axis::Horizontal ? content.AsRow(flow) : content.AsColumn(flow), axis);
}

Part<ScrollView> ScrollGrid(Node parent, std::string name, Vec2 cellSize, const Flow& flow) {
    const Node view = Box(parent, std::move(name));
    return Scrolling(view, Grid(view, "Content", cellSize, 0, flow), Axis::Vertical);
}

Part<RecyclingList> DataList(Node parent, std::string name, Axis axis, const Flow& flow) {
    const Node view = Box(parent, std::move(name));
    const auto list =
        view->AddComponent<RecyclingList>(AsContent(Box(view, "Content"), axis), axis, flow.spacing, flow.padding);
    Finish(list);
    return list;
}

Node ContentOf(Ref<ScrollView> list) {
    return list->Content().Object();
}

} // namespace kit
