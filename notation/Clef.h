#pragma once

namespace notation {

// The clef at the head of a staff: the treble staff carries the G clef, the bass staff the F clef.
enum class Clef { Treble, Bass };

} // namespace notation
