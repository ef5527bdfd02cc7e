#include "core/ColorNames.h"

#include "core/TextCase.h"

#include <iterator>

namespace {

struct StdColor {
    const char* name;
    TslColorRef color;
};

const char kUnknownColor[] = "Unknown Color";
const char kUserDefined[] = "User-defined";
constexpr TslColorRef kWhite = TslRgb(255, 255, 255);

const StdColor kStdColors[] = {
    { "Pink", TslRgb(255, 192, 203) },
    { "Blue", TslRgb(0, 0, 255) },
    { "Cyan", TslRgb(0, 255, 255) },
    { "Dark Gray", TslRgb(169, 169, 169) },
    { "Gray", TslRgb(192, 192, 192) },
    { "Green", TslRgb(0, 255, 0) },
    { "Light Gray", TslRgb(153, 136, 119) },
    { "Magenta", TslRgb(255, 0, 255) },
    { "Orange", TslRgb(255, 127, 0) },
    { "Black", TslRgb(0, 0, 0) },
    { "Red", TslRgb(255, 0, 0) },
    { "White", TslRgb(255, 255, 255) },
    { "Yellow", TslRgb(255, 255, 0) },
    { "Pale Pink", TslRgb(255, 182, 193) },
    { "Pale Blue", TslRgb(173, 216, 230) },
    { "Pale Sage Green", TslRgb(152, 251, 152) },
    { "Pale Peach", TslRgb(255, 218, 185) },
    { "Pale Lilac", TslRgb(216, 191, 216) },
    { "Gold", TslRgb(255, 215, 0) },
    { "Apricot", TslRgb(240, 230, 140) },
    { "Tan", TslRgb(210, 180, 140) },
    { "Turquoise", TslRgb(64, 224, 208) },
    { "Beige", TslRgb(245, 245, 220) },
};

const StdColor kNamedColors[] = {
    { "Pink", TslRgb(255, 192, 203) },
    { "Blue", TslRgb(0, 0, 255) },
    { "Cyan", TslRgb(0, 255, 255) },
    { "Dark Gray", TslRgb(169, 169, 169) },
    { "Gray", TslRgb(192, 192, 192) },
    { "Green", TslRgb(0, 255, 0) },
    { "Light Gray", TslRgb(153, 136, 119) },
    { "Magenta", TslRgb(255, 0, 255) },
    { "Orange", TslRgb(255, 127, 0) },
    { "Black", TslRgb(0, 0, 0) },
    { "Red", TslRgb(255, 0, 0) },
    { "White", TslRgb(255, 255, 255) },
    { "Yellow", TslRgb(255, 255, 0) },
    { "Pale Pink", TslRgb(255, 182, 193) },
    { "Pale Blue", TslRgb(173, 216, 230) },
    { "Pale Sage Green", TslRgb(152, 251, 152) },
    { "Pale Peach", TslRgb(255, 218, 185) },
    { "Pale Lilac", TslRgb(216, 191, 216) },
    { "Gold", TslRgb(255, 215, 0) },
    { "Apricot", TslRgb(240, 230, 140) },
    { "Tan", TslRgb(245, 222, 179) },
    { "Turquoise", TslRgb(64, 224, 208) },
    { "Beige", TslRgb(245, 245, 220) },
    { "antique_white", TslRgb(250, 235, 215) },
    { "azure", TslRgb(240, 255, 255) },
    { "bisque", TslRgb(255, 228, 196) },
    { "blanched_almond", TslRgb(255, 235, 205) },
    { "cornsilk", TslRgb(255, 248, 220) },
    { "eggshell", TslRgb(252, 230, 201) },
    { "floral_white", TslRgb(255, 250, 240) },
    { "gainsboro", TslRgb(220, 220, 220) },
    { "ghost_white", TslRgb(248, 248, 255) },
    { "honeydew", TslRgb(240, 255, 240) },
    { "ivory", TslRgb(255, 255, 240) },
    { "lavender", TslRgb(230, 230, 250) },
    { "lavender_blush", TslRgb(255, 240, 245) },
    { "lemon_chiffon", TslRgb(255, 250, 205) },
    { "linen", TslRgb(250, 240, 230) },
    { "mint_cream", TslRgb(245, 255, 250) },
    { "misty_rose", TslRgb(255, 228, 225) },
    { "moccasin", TslRgb(255, 228, 181) },
    { "navajo_white", TslRgb(255, 222, 173) },
    { "old_lace", TslRgb(253, 245, 230) },
    { "papaya_whip", TslRgb(255, 239, 213) },
    { "peach_puff", TslRgb(255, 218, 185) },
    { "seashell", TslRgb(255, 245, 238) },
    { "snow", TslRgb(255, 250, 250) },
    { "thistle", TslRgb(216, 191, 216) },
    { "titanium_white", TslRgb(252, 255, 240) },
    { "wheat", TslRgb(245, 222, 179) },
    { "white", TslRgb(255, 255, 255) },
    { "white_smoke", TslRgb(245, 245, 245) },
    { "zinc_white", TslRgb(253, 248, 255) },
    { "cold_grey", TslRgb(128, 138, 135) },
    { "dim_grey", TslRgb(105, 105, 105) },
    { "grey", TslRgb(192, 192, 192) },
    { "light_grey", TslRgb(211, 211, 211) },
    { "slate_grey", TslRgb(112, 128, 144) },
    { "slate_grey_dark", TslRgb(47, 79, 79) },
    { "slate_grey_light", TslRgb(119, 136, 153) },
    { "warm_grey", TslRgb(128, 128, 105) },
    { "black", TslRgb(0, 0, 0) },
    { "ivory_black", TslRgb(41, 36, 33) },
    { "lamp_black", TslRgb(46, 71, 59) },
    { "alizarin_crimson", TslRgb(227, 38, 54) },
    { "brick", TslRgb(156, 102, 31) },
    { "cadmium_red_deep", TslRgb(227, 23, 13) },
    { "coral", TslRgb(255, 127, 80) },
    { "coral_light", TslRgb(240, 128, 128) },
    { "deep_pink", TslRgb(255, 20, 147) },
    { "english_red", TslRgb(212, 61, 26) },
    { "firebrick", TslRgb(178, 34, 34) },
    { "geranium_lake", TslRgb(227, 18, 48) },
    { "hot_pink", TslRgb(255, 105, 180) },
    { "indian_red", TslRgb(176, 23, 31) },
    { "light_salmon", TslRgb(255, 160, 122) },
    { "madder_lake_deep", TslRgb(227, 46, 48) },
    { "maroon", TslRgb(176, 48, 96) },
    { "pink", TslRgb(255, 192, 203) },
    { "pink_light", TslRgb(255, 182, 193) },
    { "raspberry", TslRgb(135, 38, 87) },
    { "red", TslRgb(255, 0, 0) },
    { "rose_madder", TslRgb(227, 54, 56) },
    { "salmon", TslRgb(250, 128, 114) },
    { "tomato", TslRgb(255, 99, 71) },
    { "venetian_red", TslRgb(212, 26, 31) },
    { "beige", TslRgb(163, 148, 128) },
    { "brown", TslRgb(128, 42, 42) },
    { "brown_madder", TslRgb(219, 41, 41) },
    { "brown_ochre", TslRgb(135, 66, 31) },
    { "burlywood", TslRgb(222, 184, 135) },
    { "burnt_sienna", TslRgb(138, 54, 15) },
    { "burnt_umber", TslRgb(138, 51, 36) },
    { "chocolate", TslRgb(210, 105, 30) },
    { "deep_ochre", TslRgb(115, 61, 26) },
    { "flesh", TslRgb(255, 125, 64) },
    { "flesh_ochre", TslRgb(255, 87, 33) },
    { "gold_ochre", TslRgb(199, 120, 38) },
    { "greenish_umber", TslRgb(255, 61, 13) },
    { "khaki", TslRgb(240, 230, 140) },
    { "khaki_dark", TslRgb(189, 183, 107) },
    { "light_beige", TslRgb(245, 245, 220) },
    { "peru", TslRgb(205, 133, 63) },
    { "rosy_brown", TslRgb(188, 143, 143) },
    { "raw_sienna", TslRgb(199, 97, 20) },
    { "raw_umber", TslRgb(115, 74, 18) },
    { "sepia", TslRgb(94, 38, 18) },
    { "sienna", TslRgb(160, 8, 45) },
    { "saddle_brown", TslRgb(139, 6, 19) },
    { "sandy_brown", TslRgb(244, 16, 96) },
    { "tan", TslRgb(210, 180, 140) },
    { "van_dyke_brown", TslRgb(94, 38, 5) },
    { "cadmium_orange", TslRgb(255, 97, 3) },
    { "cadmium_red_light", TslRgb(255, 3, 13) },
    { "carrot", TslRgb(237, 145, 33) },
    { "dark_orange", TslRgb(255, 140, 0) },
    { "mars_orange", TslRgb(150, 69, 20) },
    { "mars_yellow", TslRgb(227, 112, 26) },
    { "orange", TslRgb(255, 128, 0) },
    { "orange_red", TslRgb(255, 69, 0) },
    { "yellow_ochre", TslRgb(227, 130, 23) },
    { "aureoline_yellow", TslRgb(255, 168, 36) },
    { "banana", TslRgb(227, 207, 87) },
    { "cadmium_lemon", TslRgb(255, 227, 3) },
    { "cadmium_yellow", TslRgb(255, 153, 18) },
    { "gold", TslRgb(255, 215, 0) },
    { "goldenrod", TslRgb(218, 165, 32) },
    { "goldenrod_dark", TslRgb(184, 134, 11) },
    { "goldenrod_light", TslRgb(250, 250, 210) },
    { "goldenrod_pale", TslRgb(238, 232, 170) },
    { "light_goldenrod", TslRgb(238, 221, 130) },
    { "melon", TslRgb(227, 168, 105) },
    { "naplesyellowdeep", TslRgb(255, 168, 18) },
    { "yellow", TslRgb(255, 255, 0) },
    { "yellow_light", TslRgb(255, 255, 224) },
    { "chartreuse", TslRgb(127, 255, 0) },
    { "chromeoxidegreen", TslRgb(102, 128, 20) },
    { "cinnabar_green", TslRgb(97, 179, 41) },
    { "cobalt_green", TslRgb(61, 145, 64) },
    { "emerald_green", TslRgb(0, 201, 87) },
    { "forest_green", TslRgb(34, 139, 34) },
    { "green", TslRgb(0, 255, 0) },
    { "green_dark", TslRgb(0, 100, 0) },
    { "green_pale", TslRgb(152, 251, 152) },
    { "green_yellow", TslRgb(173, 255, 47) },
    { "lawn_green", TslRgb(124, 252, 0) },
    { "lime_green", TslRgb(50, 205, 50) },
    { "mint", TslRgb(189, 252, 201) },
    { "olive", TslRgb(59, 94, 43) },
    { "olive_drab ", TslRgb(107, 142, 35) },
    { "olive_green_dark", TslRgb(85, 107, 47) },
    { "permanent_green", TslRgb(10, 201, 43) },
    { "sap_green", TslRgb(48, 128, 20) },
    { "sea_green", TslRgb(46, 139, 87) },
    { "sea_green_dark", TslRgb(143, 188, 143) },
    { "sea_green_medium", TslRgb(60, 179, 113) },
    { "sea_green_light", TslRgb(32, 178, 170) },
    { "spring_green", TslRgb(0, 255, 127) },
    { "spring_greenmedium", TslRgb(0, 250, 154) },
    { "terre_verte", TslRgb(56, 94, 15) },
    { "viridian_light", TslRgb(110, 255, 112) },
    { "yellow_green", TslRgb(154, 205, 50) },
    { "aquamarine", TslRgb(127, 255, 212) },
    { "aquamarinemedium", TslRgb(102, 205, 170) },
    { "cyan", TslRgb(0, 255, 255) },
    { "cyan_white", TslRgb(224, 255, 255) },
    { "turquoise", TslRgb(64, 224, 208) },
    { "turquoise_dark", TslRgb(0, 206, 209) },
    { "turquoise_medium", TslRgb(72, 209, 204) },
    { "turquoise_pale", TslRgb(175, 238, 238) },
    { "alice_blue", TslRgb(240, 248, 255) },
    { "blue", TslRgb(0, 0, 255) },
    { "blue_light", TslRgb(173, 216, 230) },
    { "blue_medium", TslRgb(0, 0, 205) },
    { "cadet", TslRgb(95, 158, 160) },
    { "cobalt", TslRgb(61, 89, 171) },
    { "cornflower", TslRgb(100, 149, 237) },
    { "cerulean", TslRgb(5, 184, 204) },
    { "dodger_blue", TslRgb(30, 144, 255) },
    { "indigo", TslRgb(8, 46, 84) },
    { "manganese_blue", TslRgb(3, 168, 158) },
    { "midnight_blue", TslRgb(25, 25, 112) },
    { "navy", TslRgb(0, 0, 128) },
    { "peacock", TslRgb(51, 161, 201) },
    { "powder_blue", TslRgb(176, 224, 230) },
    { "royal_blue", TslRgb(65, 105, 225) },
    { "slate_blue", TslRgb(106, 90, 205) },
    { "slate_blue_dark", TslRgb(72, 61, 139) },
    { "slate_blue_light", TslRgb(132, 112, 255) },
    { "slate_blue_medium", TslRgb(123, 104, 238) },
    { "sky_blue", TslRgb(135, 206, 235) },
    { "sky_blue_deep", TslRgb(0, 191, 255) },
    { "sky_blue_light", TslRgb(135, 206, 250) },
    { "steel_blue", TslRgb(70, 130, 180) },
    { "steel_blue_light", TslRgb(176, 196, 222) },
    { "turquoise_blue", TslRgb(0, 199, 140) },
    { "ultramarine", TslRgb(18, 10, 143) },
    { "blue_violet", TslRgb(138, 43, 226) },
    { "cobalt_violetdeep", TslRgb(145, 33, 158) },
    { "magenta", TslRgb(255, 0, 255) },
    { "orchid", TslRgb(218, 112, 214) },
    { "orchid_dark", TslRgb(153, 50, 204) },
    { "orchid_medium", TslRgb(186, 85, 211) },
    { "permanent_violet", TslRgb(219, 38, 69) },
    { "plum", TslRgb(221, 160, 221) },
    { "purple", TslRgb(160, 32, 240) },
    { "purple_medium", TslRgb(147, 112, 219) },
    { "ultramarine_violet", TslRgb(92, 36, 110) },
    { "violet", TslRgb(143, 94, 153) },
    { "violet_dark", TslRgb(148, 0, 211) },
    { "violet_red", TslRgb(208, 32, 144) },
    { "violet_redmedium", TslRgb(199, 21, 133) },
    { "violet_red_pale", TslRgb(219, 112, 147) },
};

// The naming table repeats the standard names first, except that its "Tan"
// is the colour the wider palette calls wheat.
static_assert(std::size(kStdColors) == 23);
static_assert(std::size(kNamedColors) == 213);

} // namespace

int GetStdColorCount()
{
    return static_cast<int>(std::size(kStdColors));
}

TslColorRef GetStdColor(int index)
{
    if (static_cast<unsigned int>(index) >= std::size(kStdColors))
        return kWhite;
    return kStdColors[index].color;
}

std::string GetStdColorName(int index)
{
    if (static_cast<unsigned int>(index) >= std::size(kStdColors))
        return kUnknownColor;
    return kStdColors[index].name;
}

int FindStdColorIndex(TslColorRef color)
{
    for (size_t i = 0; i < std::size(kStdColors); ++i) {
        if (kStdColors[i].color == color)
            return static_cast<int>(i);
    }
    return -1;
}

TslColorRef GetColorByName(const std::string& name)
{
    for (const StdColor& entry : kStdColors) {
        if (EqualIgnoringCase(name, entry.name))
            return entry.color;
    }
    return kWhite;
}

std::string GetColorText(TslColorRef color)
{
    const int index = FindStdColorIndex(color);
    return index < 0 ? std::string(kUnknownColor) : std::string(kStdColors[index].name);
}

std::string LookupColorName(TslColorRef color)
{
    for (const StdColor& entry : kNamedColors) {
        if (entry.color == color)
            return entry.name;
    }
    return kUserDefined;
}
