/*
 * Fills the left panel with samples of text: an arched title, wrapped paragraphs with markup and
 * several scripts, labels on small cards, outlined lines and a text looked up by key. The panel
 * stacks them in the order in which they are added here.
 */
#include <glm/trigonometric.hpp>

#include "engine/text/localized_text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "showcase/showcase.h"
#include "showcase/widgets.h"

namespace showcase {
namespace {

// The panel's 560 less its padding of 40 on both sides.
constexpr float WIDTH = 480;

void AddArchedTitle(SceneObject& panel) {
    constexpr float RADIUS = 700;
    const auto title = AddText(panel, "Showcase", {WIDTH, 110}, {.size = 76, .outlineWidth = 9, .shadowDrop = 6},
                               Colour::Hex(0xffb92e));
    std::vector<Affine> poses;
    for (const TextLayout::Character& character : title->GetLayout().Characters()) {
        // Bends the line onto a circle of radius 700. The right-hand transform applies first: it
        // centres the character on x = 0 and lifts it by the radius, so that the turn swings it
        // around the circle's centre. At x = 0 it ends 14 higher; at x = 140 it turns by 0.2
        // radians, about 11.5 degrees, and the 14 is all but used up.
        const float x = character.quad.Centre().x;
        poses.push_back(Affine::From({0, 14 - RADIUS}, -glm::degrees(x / RADIUS), {1, 1}) *
                        Affine::From({-x, RADIUS}, 0, {1, 1}));
    }
    title->SetCharacterPoses(std::move(poses));
}

void AddParagraph(SceneObject& panel, std::string text, TextStyle style) {
    // The height of 0 is only a start, which the fitter replaces.
    AddText(panel, std::move(text), {WIDTH, 0}, style, INK)->Object().AddComponent<ContentSizeFitter>(Fit::Height);
}

void AddShrinkingLabels(SceneObject& panel) {
    SceneObject& row = AddRow(panel, 90);
    // Three cards of 152 and two gaps of 12 fill the row's 480 exactly.
    for (const char* label : {"OK", "Weiter geht’s", "Optionen"}) {
        AddText(AddImage(row, "Card", "atlas_ui/Card_Teal", {152, 90})->Object(), label, {124, 64}, {.size = 44}, INK);
    }
}

} // namespace

void BuildTextPanel(SceneObject& canvas) {
    SceneObject& panel = AddPanel(canvas, "Texts", 0);
    AddArchedTitle(panel);
    AddParagraph(panel,
                 "Earn <sprite name=\"Icon_Soft\"> 1,250 with <b>bold</b>, <color=#3fb3ab>coloured <b>and both</b>"
                 "</color>, wrapped to the left. <color=\"red\">Never closed.",
                 {.size = 30, .weight = FontWeight::Medium, .align = TextAlign::Left});
    AddParagraph(panel, "Crème brûlée à « l’Œuf » ! Größe, süß, 12 € × 3…", {.size = 30, .align = TextAlign::Right});
    AddParagraph(panel, "お客さんに「ワッフル」を3つ出して、コインをたくさん集めよう！", {.size = 32});
    AddShrinkingLabels(panel);
    AddText(panel, "Quick @ 80% & 制限時間", {WIDTH, 40}, {.size = 28, .outlineWidth = 4});
    AddText(panel, "Baked 09:48", {WIDTH, 90}, {.size = 72, .outlineWidth = 9});
    const auto translated = AddText(panel, "", {WIDTH, 60}, {}, INK);
    translated->Object().AddComponent<LocalizedText>(translated, "Legal_Title");
}

} // namespace showcase
