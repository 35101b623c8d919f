#pragma once

#include <string>
#include <vector>

#include "base/game_tables.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Text;
class UIImage;

// Gives one interface element a look per mode: a sprite and its colour for its image, a colour and a face
// for its text. A slot left empty keeps the look the element had when the theme manager started, so only
// the modes that differ need entries.
class UIComponent : public ComponentBase<UIComponent> {
public:
    // The faces a text can take; Unset marks an empty slot.
    enum class Font { Unset, Regular, Bold };

    Ref<UIImage> image;
    Ref<Text> text;
    std::vector<std::string> sprites = std::vector<std::string>(GameTables::TOTAL_MODE);
    // An alpha of 0 is raised to 1 when the look is put on, so a sprite given without a colour shows
    // untinted.
    std::vector<Color> colorsForSprite = std::vector<Color>(GameTables::TOTAL_MODE, Color{1, 1, 1, 0});
    // A colour of alpha 0 counts as unset.
    std::vector<Color> colors = std::vector<Color>(GameTables::TOTAL_MODE, Color{0, 0, 0, 0});
    std::vector<Font> fonts = std::vector<Font>(GameTables::TOTAL_MODE, Font::Unset);

    // Fills every empty slot with the element's present look.
    void SetUp();
    // Puts on the look of `mode`; a mode past the end of a list leaves that part as it is.
    void Change(int mode);

private:
    void SetUpImage(const UIImage& picture);
    void SetUpText(const Text& label);
};
