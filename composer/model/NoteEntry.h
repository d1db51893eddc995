#pragma once

#include "composer/model/VoiceScore.h"

#include <QChar>

// What inserting a note or a rest adds to a voice: its length from the chosen note value,
// multiplier and attribute, its letter, ties merged with the element before, triplets counted
// over three inserts, and how long the audition of an entered note lasts.

enum EntryAttribute {
    AttributeDot = 0,
    AttributeStaccato = 1,
    AttributeTie = 2,
    AttributeTriplet = 3,
    AttributeAppoggiato = 4,
    AttributeAccent = 5,
    AttributeNone = 6,
};

// The entry panel's choices, as plain values.
struct EntryState {
    int AttributeIndex = AttributeNone;
    double BaseDuration = 1;     // the chosen note value in quarter notes
    int Multiplier = 1;
    bool KeepAttribute = false;  // the attribute stays chosen after an insert
    bool TripletAccent = false;  // the next note of the triplet is accented
    int ContaTerz = 0;           // elements of the current triplet inserted so far
};

// The length of an element inserted with `state`, before any tie merge.
double AttributeDuration(const EntryState& state, bool rest);

// The letter of a note inserted with `state` (a rest is always "p").
QChar AttributeLetter(const EntryState& state);

struct EntryResult {
    double RitmVal = 0;       // the length stored
    QChar letter;
    bool tripletEnded = false; // the third element of a triplet was inserted
};

// Appends note `note` (36..95) or a rest to `voice` and moves `state` on: the triplet count grows,
// a completed triplet or a one-shot attribute goes back to none, and the triplet accent is spent.
// A note outside 36..95 changes nothing and gives none.
std::optional<EntryResult> InsertNote(Voice& voice, int note, EntryState& state);
EntryResult InsertRest(Voice& voice, EntryState& state);

// How an entered note is heard: for `ms` milliseconds at `velocity`. Take it from the state as it
// was before the insert moved it on.
struct Audition {
    int ms = 0;
    int velocity = 0;
};
inline constexpr int LongestAuditionMs = 4000;
Audition AuditionOf(const EntryState& state, int tempo);
