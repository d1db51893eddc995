/*
 * Plays the four voices and the click in real time, one tick at a time. PlayMelody has prepareRun
 * fill a PassStart: each voice's element, tick offset and triplet state, plus the starting beat.
 * runPasses loads the PassStart into the players with setUpPass at every pass and calls playTick
 * per tick. Each tick advances the voices, then the click, then switches notes on or off. The
 * playing flag is shared: stopRun clears it and the loops end at their next check.
 */
#include "composer/playback/ComposerPlayback.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"
#include "composer/playback/PlaybackView.h"
#include "platform/Clock.h"
#include "services/DeadlineSchedule.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int PercussionChannel = 10;
constexpr int TicksPerQuarter = 32;
constexpr int SlowestTempo = 20;
constexpr int FastestTempo = 250;
constexpr double LoopPause = 0.5;
constexpr int LoudestClick = 120;

int channelOf(int voice)
{
    return voice + 1;
}

bool isKeyboardNote(int note)
{
    return note >= LowestNote && note <= HighestNote;
}

// Seconds per tick: a quarter of 60/tempo seconds split into 32 ticks. Tempo 120 gives 0.015625 s;
// tempos outside 20..250 are clamped.
double tickPeriod(int tempo)
{
    return 60.0 / std::clamp(tempo, SlowestTempo, FastestTempo) / TicksPerQuarter;
}

struct Element {
    int note = RestNote;
    double quarters = 0.0;
    char letter = 0;
};

// Element `index` of a voice, or nothing when the voice no longer has it. An item that is no
// number reads as a rest, or as no length.
std::optional<Element> readElement(const Voice& voice, std::int64_t index)
{
    // Checked against the list as it is now, which may be shorter than when the run began.
    if (index < 0 || index >= voice.NoteCount())
        return std::nullopt;
    const int i = int(index);
    Element element;
    element.note = ReadWholeNumber(ItemAt(voice.NoteString, i)).value_or(RestNote);
    element.quarters = ReadDuration(ItemAt(voice.NoteRitString, i)).value_or(0.0);
    const QStringView letter = ItemAt(voice.NoteAtValString, i);
    element.letter = letter.isEmpty() ? char(0) : letter.front().toLatin1();
    return element;
}

// The triplet sums as they stand when element `element` is reached.
TripletCorrection tripletsBefore(const std::vector<double>& durations, std::size_t element)
{
    TripletCorrection triplets;
    // Each earlier duration goes through ElementTicks in order, so a pass that starts mid-voice
    // carries the same triplet state as one played from the start.
    for (std::size_t i = 0; i < element && i < durations.size(); ++i)
        triplets.ElementTicks(durations[i]);
    return triplets;
}

} // namespace

ComposerPlayback::ComposerPlayback(const VoiceScore& score, PlaybackView& view, Clock& clock, MidiOut& midi)
    : score(score)
    , view(view)
    , clock(clock)
    , output(midi)
{
}

void ComposerPlayback::PlayMelody(int first, int last, bool oneElement, const PlaybackSettings& settings)
{
    // A call during a run only asks it to stop; the call that is running ends the run through
    // finishRun.
    if (playing) {
        stopRun();
        return;
    }
    playing = true;
    output.freshStart();
    view.showPlaybackStarting();
    PassStart start;
    const std::int64_t runLength = prepareRun(first, last, settings, start);
    if (runLength > 0)
        runPasses(runLength, oneElement, tickPeriod(settings.Tempo), start);
    finishRun(settings.StepMode);
}

std::int64_t ComposerPlayback::prepareRun(int first, int last, const PlaybackSettings& settings, PassStart& start)
{
    VoiceDurationLists durations;
    for (int v = 0; v < VoiceCount; ++v) {
        durations[v] = VoiceDurations(score.voices[v]);
        start.last[v] = std::int64_t(durations[v].size()) - 1;
    }
    const std::int64_t TotalTicks = ComputeTotalTicks(durations);

    const ComposerMetronome& metronome = settings.metronome;
    click = ClickTrack();
    click.beatTicks = BeatTicks(metronome.BeatUnit);
    click.lastBeatIndex = metronome.LastBeatIndex;
    click.accents = metronome.BarAccents;
    start.beatIndex = metronome.StartBeatIndex;

    if (settings.StepMode) {
        // The active voice alone, from the element being edited.
        const VoiceIndex active = score.VoceAtt;
        const std::int64_t through = std::min<std::int64_t>(last, start.last[active]);
        // The other voices get last -1, so they play no element at position 0 or above.
        start.last.fill(-1);
        if (first < 0 || first > through)
            return 0;
        start.last[active] = through;
        start.position[active] = first;
        start.triplets[active] = tripletsBefore(durations[active], std::size_t(first));
        // The length is the whole melody's tick count; a one-element run stops sooner, when its
        // element ends.
        return TotalTicks;
    }

    const std::int64_t sopranoLast = start.last[Soprano];
    // The range is partial when the soprano has elements and the range leaves out its first or its
    // last; an empty soprano always plays the whole melody.
    PartialRange = sopranoLast >= 0 && !(first <= 0 && last >= sopranoLast);
    if (!PartialRange)
        return TotalTicks;
    // A range reaching past the soprano (a stale bookmark) plays the elements it still has.
    const int from = std::max(first, 0);
    const int through = int(std::min<std::int64_t>(last, sopranoLast));
    if (from > through)
        return 0;
    const std::int64_t ticksThroughEnd = TicksUpToNote(durations[Soprano], through);
    const std::int64_t ticksBeforeStart = TicksUpToNote(durations[Soprano], from - 1);
    alignAt(ticksBeforeStart, durations, start);
    // The range's last tick is not played: the closing release falls where it would have.
    return ticksThroughEnd - ticksBeforeStart - 1;
}

void ComposerPlayback::alignAt(std::int64_t tick, const VoiceDurationLists& durations, PassStart& start) const
{
    for (int v = 0; v < VoiceCount; ++v) {
        // A voice that ends before the tick stays past its last element, silent.
        const std::vector<std::int64_t> ticks = VoiceElementTicks(durations[v]);
        // LocateTick gives the element that holds the tick and how far into it the tick falls, and
        // the player resumes from that offset.
        const TickPosition at = LocateTick(ticks, tick);
        start.position[v] = std::int64_t(at.element);
        start.tickInElement[v] = at.tickInElement;
        start.triplets[v] = tripletsBefore(durations[v], at.element);
    }
    // A starting beat past the bar's last one keeps its value, and playTick then never steps the
    // click.
    if (click.beatTicks > 0 && start.beatIndex >= 0 && start.beatIndex <= click.lastBeatIndex) {
        // The whole beats elapsed move the beat round the bar: beatTicks 32, four beats, beat 0
        // and tick 100 give beat 3, 4 ticks in.
        start.beatIndex = (start.beatIndex + tick / click.beatTicks) % (click.lastBeatIndex + 1);
        start.tickInBeat = tick % click.beatTicks;
    }
}

// Every pass starts from the same PassStart, so a looped pass repeats the first, with no note
// sounding or started.
void ComposerPlayback::setUpPass(const PassStart& start)
{
    for (int v = 0; v < VoiceCount; ++v) {
        VoicePlayer& player = players[v];
        player.position = start.position[v];
        player.last = start.last[v];
        player.tickInElement = start.tickInElement[v];
        player.triplets = start.triplets[v];
        player.window = player.sounding = player.started = false;
        player.elementTicks = 0;
        player.sound = ElementSound();
    }
    click.BeatIndex = start.beatIndex;
    click.tickInBeat = start.tickInBeat;
    click.ClickWindow = click.ClickSounding = false;
}

void ComposerPlayback::runPasses(std::int64_t runLength, bool oneElement, double period, const PassStart& start)
{
    DeadlineSchedule ticks(clock, HeldUpLateness);
    for (;;) {
        setUpPass(start);
        for (std::int64_t tick = 0; tick < runLength && playing; ++tick) {
            if (!playTick(tick, runLength, oneElement))
                return;
            clock.sleepUntil(ticks.next(period));
            // Events handled here can clear playing or untick the loop; both are checked at the
            // next tick and after the pass.
            clock.pumpEvents();
        }
        if (!(playing && view.loopChecked()))
            return;
        // A partial run ends a tick short of its range, so its last note may still sound; it is
        // released before the pause.
        if (PartialRange)
            silenceCurrent();
        releaseClick();
        clock.pumpEvents();
        clock.sleepUntil(ticks.next(LoopPause));
    }
}

bool ComposerPlayback::playTick(std::int64_t tick, std::int64_t runLength, bool oneElement)
{
    view.showProgress(tick, runLength);
    for (int v = 0; v < VoiceCount; ++v) {
        // Every voice is advanced before any sounds; in one-element mode the run ends as soon as a
        // voice finishes its element.
        if (stepVoice(VoiceIndex(v), oneElement))
            return false;
    }
    // No click is stepped when playing one element, when a beat is shorter than a tick, or when
    // the beat index lies past the bar.
    if (!oneElement && click.beatTicks > 0 && click.BeatIndex <= click.lastBeatIndex)
        stepMetronome(tick == 0);
    for (int v = 0; v < VoiceCount; ++v)
        soundVoice(VoiceIndex(v));
    return true;
}

bool ComposerPlayback::stepVoice(VoiceIndex voice, bool oneElement)
{
    VoicePlayer& player = players[voice];
    // Loops only to skip elements of no length; a started element returns after one tick.
    while (player.position <= player.last) {
        if (!player.started) {
            const std::optional<Element> element = readElement(score.voices[voice], player.position);
            if (!element) {
                // The list was shortened during the run: the voice ends here.
                player.last = player.position - 1;
                return false;
            }
            player.note = element->note;
            player.elementTicks = player.triplets.ElementTicks(element->quarters);
            // Fills player.sound, whose soundTicks and velocity decide below how long and how loud
            // the note sounds.
            ApplyArticulation(element->letter, player.elementTicks, view.voiceBar(voice), player.sound);
            if (player.elementTicks == 0) {
                // An element of no length takes no time: the voice moves on in this tick.
                ++player.position;
                player.tickInElement = 0;
                if (oneElement)
                    return true;
                continue;
            }
            player.started = true;
            if (voice == score.VoceAtt)
                view.showCurrentElement(int(player.position + 1), player.note);
        }
        // After alignAt the count resumes from the offset, so a start past the sound window leaves
        // the note silent for the rest of the element.
        const std::int64_t k = ++player.tickInElement;
        // The window is open on ticks 1 to soundTicks-1 and closes on tick soundTicks. With
        // soundTicks 3, the note sounds on ticks 1 and 2 and is released on tick 3; later ticks
        // leave it closed.
        if (k <= player.sound.soundTicks)
            player.window = k != player.sound.soundTicks;
        if (k >= player.elementTicks) {
            player.started = false;
            ++player.position;
            player.tickInElement = 0;
            return oneElement;
        }
        return false;
    }
    return false;
}

// The switch is read at every tick: turned off, it silences the click from this tick on;
// turned on in the middle of a beat, it waits for the next beat to begin.
void ComposerPlayback::stepMetronome(bool passStart)
{
    const qsizetype beat = qsizetype(click.BeatIndex);
    if (beat < click.accents.size())
        click.ClickKey = ClickKeyFor(click.accents.at(beat), click.ClickKey);
    const std::int64_t j = ++click.tickInBeat;
    if (j <= click.beatTicks)
        click.ClickWindow = j != click.beatTicks;
    if (j >= click.beatTicks) {
        click.tickInBeat = 0;
        click.BeatIndex = click.BeatIndex >= click.lastBeatIndex ? 0 : click.BeatIndex + 1;
    }
    const bool on = view.metronomeOn();
    if (click.ClickSounding && !(click.ClickWindow && on)) {
        releaseClick();
    } else if (on && click.ClickWindow && !click.ClickSounding && (j == 1 || passStart)) {
        click.ClickSounding = true;
        noteOn(PercussionChannel, click.ClickKey, LoudestClick - view.clickAttenuation());
        if (view.clickCounterShown())
            view.showClickCount(++click.clicks);
    }
}

void ComposerPlayback::soundVoice(VoiceIndex voice)
{
    VoicePlayer& player = players[voice];
    // Past the sound window the note was already released when the window closed, so nothing is
    // sent.
    if (player.tickInElement > player.sound.soundTicks)
        return;
    if (!player.window && player.sounding) {
        player.sounding = false;
        noteOff(channelOf(voice), player.note);
        view.lightKey(player.note - LowestNote, false);
    } else if (player.window && !player.sounding) {
        player.sounding = true;
        view.lightKey(player.note - LowestNote, true);
        noteOn(channelOf(voice), player.note, player.sound.velocity);
    }
}

void ComposerPlayback::releaseClick()
{
    if (!click.ClickSounding)
        return;
    click.ClickSounding = false;
    noteOff(PercussionChannel, click.ClickKey);
}

void ComposerPlayback::finishRun(bool stepMode)
{
    playing = false;
    releaseClick();
    // Step mode releases only the players' notes; a full run releases every key held on the four
    // voice channels.
    if (stepMode)
        silenceCurrent();
    else
        silenceAll();
    for (VoicePlayer& player : players)
        player.position = 0;
    click.BeatIndex = 0;
    click.ClickWindow = false;
    view.showPlaybackEnded(stepMode);
}

void ComposerPlayback::stopRun()
{
    if (!playing)
        return;
    // This only clears playing; the running loops notice it at their next check, and finishRun
    // does the release.
    playing = false;
    view.showStopRequested();
}

void ComposerPlayback::SilenceCurrentNotes()
{
    if (!playing)
        output.freshStart();
    silenceCurrent();
}

void ComposerPlayback::SilenceAllNotes()
{
    if (!playing)
        output.freshStart();
    silenceAll();
}

void ComposerPlayback::silenceCurrent()
{
    for (int v = 0; v < VoiceCount; ++v) {
        VoicePlayer& player = players[v];
        // Rests and notes off the keyboard are skipped; a keyboard note gets a note-off whether or
        // not it still sounds.
        if (!isKeyboardNote(player.note))
            continue;
        noteOff(channelOf(v), player.note);
        view.lightKey(player.note - LowestNote, false);
        player.window = player.sounding = player.started = false;
    }
}

void ComposerPlayback::silenceAll()
{
    const bool accepted = output.releaseKeys({channelOf(Soprano), channelOf(Contralto), channelOf(Tenore), channelOf(Basso)},
        [this](int key) { view.lightKey(key, false); });
    if (!accepted)
        stopRun();
}

void ComposerPlayback::noteOn(int channel, int note, int velocity)
{
    // A refusing device is reported once and ends the run as a stop would.
    if (!output.noteOn(channel, note, velocity))
        stopRun();
}

void ComposerPlayback::noteOff(int channel, int note)
{
    // A note-on with velocity 0 is the MIDI note-off, and it goes through the same refusal check.
    noteOn(channel, note, 0);
}
