#pragma once

// The maker's lines of the About box: the notice after the title and the details below the
// language table's description.
namespace about_text {
inline constexpr char MakerNotice[] = " - music education for pupils and teachers";
inline constexpr char MakerLine1[] = "Varimbo is made by the Varimbo developers.";
inline constexpr char MakerLine2[] = "Free to use in schools, music classes and at home.";
}
