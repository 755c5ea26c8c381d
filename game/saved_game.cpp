// The unfinished game as text: writing it, reading it back, and checking that it can go on.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/saved_game.h"

#include "game/doc.h"
#include "game/setting_rules.h"
#include "game/topology.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <vector>

namespace tolvix {

namespace {

// Turns a running game into lines of text and back. WriteSavedGame puts a first line with a
// version before one line per field and a closing line; ReadSavedGame takes that apart in stages,
// each relying on the one before: frame, field names, single numbers, settings, piece positions,
// then the rules of the game as a whole. A failing stage ends the reading with a problem kind and
// a detail text, so a game is handed out only when every check has passed. SavedGameOf and
// RestoreSavedGame connect this to the live document, and restoring rebuilds there what the text
// does not hold.
constexpr std::string_view kMagic = "TolvixSavedGame";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kBeforeThrow = "before-throw";
constexpr std::string_view kThrown = "thrown";

// Every field of the format, each on its own line once.
constexpr std::array<std::string_view, 23> kFields{
    "boardShape",  "boardSize",   "nPieces",     "nPlayers",    "nHumans",     "PlayLevel",
    "maxThrow",    "curPlayer",   "stage",       "curThrow",    "firstPlayer", "finishOrder",
    "pieces0",     "pieces1",     "pieces2",     "pieces3",     "undoThrow",   "undoPlayer",
    "undoPieces0", "undoPieces1", "undoPieces2", "undoPieces3", "random"};

// Each number brings its own leading blank, so the result can follow a field name directly:
// positions 40 and 0 after "pieces0" give "pieces0 40 0".
std::string Seats(const PerPiece<int>& positions, int seat, int pieces) {
    std::string out;
    for (int k = 0; k < pieces; ++k) {
        out += ' ' + std::to_string(positions[seat][k]);
    }
    return out;
}

// Separators at the ends or side by side yield empty parts, which lets callers detect stray
// blanks. The result holds at least one part, even for an empty text, so front() is valid on it.
// The parts are views into the given text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // For the last part `at` is npos; the count is then larger than what remains, and substr
        // cuts it at the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// Accepts a whole number only if it fills the text: "12" and "-1" pass, while "", "+5", "12x",
// "12\r" and values too large for 64 bits give nullopt.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A failed reading carries no game at all, so a caller cannot pick up a half-filled one.
SaveReading Problem(SaveProblem problem, std::string detail) {
    return {std::nullopt, problem, std::move(detail)};
}

using Fields = std::map<std::string_view, std::vector<std::string_view>>;

// The lines between the version and "end", as field name and values; empty on a damaged text.
std::optional<Fields> ParseFields(const std::vector<std::string_view>& lines, std::string& why) {
    // The map keys and values are views into the saved text, which ReadSavedGame's caller keeps
    // alive during the reading. The order of the lines does not matter here.
    Fields fields;
    for (std::string_view line : lines) {
        std::vector<std::string_view> words = Split(line, ' ');
        const std::string_view name = words.front();
        if (std::find(kFields.begin(), kFields.end(), name) == kFields.end()) {
            why = "unknown line '" + std::string(line) + "'";
            return std::nullopt;
        }
        // Only the values stay. A "finishOrder" line without finishers leaves an empty list here,
        // which is valid.
        words.erase(words.begin());
        // Split turns a doubled or trailing blank into an empty word, so "nPieces  4" and "nPieces
        // 4 " both stop here.
        if (std::find(words.begin(), words.end(), std::string_view{}) != words.end()) {
            why = "stray blank in '" + std::string(line) + "'";
            return std::nullopt;
        }
        // emplace does not replace an existing key, so a repeated name is reported instead of one
        // line silently winning over the other.
        if (!fields.emplace(name, std::move(words)).second) {
            why = "field " + std::string(name) + " twice";
            return std::nullopt;
        }
    }
    // After this loop every name in kFields has an entry, which is why the later fields.at calls
    // with those names do not throw.
    for (std::string_view name : kFields) {
        if (!fields.contains(name)) {
            why = "field " + std::string(name) + " missing";
            return std::nullopt;
        }
    }
    return fields;
}

// Reads one whole number from the field, which must hold exactly one.
bool One(const Fields& fields, std::string_view name, int& out, std::string& why) {
    const auto& words = fields.at(name);
    const auto value = words.size() == 1 ? Number(words[0]) : std::nullopt;
    // The bounds make the cast to int lossless. They are only a coarse limit; the real ranges are
    // checked in CheckSettings and CheckGame.
    if (!value || *value < -1'000'000 || *value > 1'000'000) {
        why = "field " + std::string(name) + " is not a number";
        return false;
    }
    out = static_cast<int>(*value);
    return true;
}

// The pieces of every seat: exactly `pieces` numbers each; the other slots at the start.
bool Positions(const Fields& fields, std::string_view prefix, int pieces, int cells,
               PerPiece<int>& out, std::string& why) {
    // Needs settings that have passed CheckSettings, since `pieces` limits the slots written and
    // `cells` is derived from shape and size. A position counts the way still to go: `cells` is
    // the start and 0 is home.
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string name = std::string(prefix) + std::to_string(seat);
        const auto& words = fields.at(name);
        if (static_cast<int>(words.size()) != pieces) {
            why = "field " + name + " does not hold " + std::to_string(pieces) + " pieces";
            return false;
        }
        // Slots beyond nPieces get the start position, the same state NewGame leaves them in.
        out[seat].fill(cells);
        for (int k = 0; k < pieces; ++k) {
            const auto value = Number(words[static_cast<std::size_t>(k)]);
            if (!value || *value < 0 || *value > cells) {
                why = "a piece of field " + name + " is off the board";
                return false;
            }
            out[seat][k] = static_cast<int>(*value);
        }
    }
    return true;
}

// A maxThrow of 4 allows throws up to 4, but one of 8 allows throws up to 11.
int LargestThrow(int maxThrow) {
    return maxThrow <= 6 ? maxThrow : 11;
}

// Seats out of play at their start, and at most one piece on every ordinary cell.
std::string CheckPosition(const GameSettings& s, const PerPiece<int>& pos, std::string_view what) {
    // `what` opens the message and tells the current position from the undo snapshot.
    const int cells = CellCount(s.boardShape, s.boardSize);
    std::array<int, kMaxCells> standing{};
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < s.nPieces; ++k) {
            if (!SeatInPlay(s.nPlayers, seat)) {
                if (pos[seat][k] != cells) {
                    return std::string(what) + ": a seat out of play has left its start";
                }
                continue;
            }
            const int cell = CellOfTrack(s.boardShape, cells, pos[seat][k], seat);
            // The count rises only on ordinary cells, because the safe-cell test comes first and
            // ends the condition. It runs across all seats, so two pieces of one seat clash just
            // like pieces of two seats. JudgeMove depends on this rule: it reports a single piece
            // to bump.
            if (!IsSafeCellOn(s.boardShape, s.boardSize, cell) && ++standing[cell] > 1) {
                return std::string(what) + ": two pieces on ordinary cell " + std::to_string(cell);
            }
        }
    }
    return {};
}

// Has to pass before shape and size are used to compute cells and before nPieces bounds a loop
// over slots. Some limits depend on others: nHumans may not exceed nPlayers, and board size 3
// allows a maxThrow of 6 at most.
std::string CheckSettings(const GameSettings& s) {
    const bool ok = (s.boardShape == 0 || s.boardShape == 1) &&
                    (s.boardSize == 3 || s.boardSize == 5 || s.boardSize == 7) && s.nPieces >= 1 &&
                    s.nPieces <= 4 && s.nPlayers >= 2 && s.nPlayers <= 4 && s.nHumans >= 1 &&
                    s.nHumans <= s.nPlayers && s.PlayLevel >= 0 && s.PlayLevel <= 2 &&
                    s.maxThrow >= 2 && s.maxThrow <= 11 && (s.boardSize != 3 || s.maxThrow <= 6);
    return ok ? std::string{} : "settings out of range";
}

std::string CheckGame(const SavedGame& game) {
    const GameSettings& s = game.settings;
    const GameState& g = game.state;
    if (std::string why = CheckSettings(s); !why.empty()) {
        return why;
    }
    if (!SeatInPlay(s.nPlayers, g.curPlayer) || !SeatInPlay(s.nPlayers, g.firstPlayer)) {
        return "the seat to play or the first seat is out of play";
    }
    const int largest = LargestThrow(s.maxThrow);
    // The throw is checked in either stage; a game saved before its first throw passes because
    // NewGame sets curThrow to 1.
    if (g.curThrow < 1 || g.curThrow > largest) {
        return "the throw is out of range";
    }
    if (std::string why = CheckPosition(s, g.piecePos, "pieces"); !why.empty()) {
        return why;
    }
    // An undo throw of -1, as NewGame sets it, means there is no snapshot. The undo pieces are
    // then not checked for shared cells, and the undo seat may be -1.
    const bool snapshot = g.undo.curThrow != -1;
    if (snapshot) {
        if (g.undo.curThrow < 1 || g.undo.curThrow > largest ||
            !SeatInPlay(s.nPlayers, g.undo.curPlayer)) {
            return "the undo snapshot's throw or seat is out of range";
        }
        if (std::string why = CheckPosition(s, g.undo.piecePos, "undo"); !why.empty()) {
            return why;
        }
    } else if (g.undo.curPlayer < -1 || g.undo.curPlayer >= kSeats) {
        return "the undo seat is out of range";
    }
    for (int f = 0; f < g.nFinished; ++f) {
        const int seat = g.finishOrder[f];
        // Only the entries before f are searched, so a seat is not compared with itself; in the
        // order 2,0,2 the third entry fails.
        if (!SeatInPlay(s.nPlayers, seat) ||
            std::count(g.finishOrder.begin(), g.finishOrder.begin() + f, seat) > 0) {
            return "the finish order names a seat out of play or twice";
        }
        const bool home =
            std::all_of(g.piecePos[seat].begin(), g.piecePos[seat].begin() + s.nPieces,
                        [](int p) { return p == 0; });
        // A listed seat must have all its pieces home, with one exception: the seat the undo
        // snapshot belongs to may have pieces out. CompleteTurn does not record a listed seat
        // again when it gets home once more.
        if (!home && !(snapshot && seat == g.undo.curPlayer)) {
            return "the finish order names a seat still playing";
        }
    }
    return {};
}

} // namespace

std::string WriteSavedGame(const SavedGame& game) {
    const GameSettings& s = game.settings;
    const GameState& g = game.state;
    // The same clamped count is used for the current and the undo pieces, so no slot outside the
    // arrays is read.
    const int pieces = std::clamp(s.nPieces, 0, kPieceSlots);
    std::string out = std::string(kMagic) + ' ' + std::to_string(kSavedGameVersion) + '\n';
    const auto line = [&out](std::string_view name, const std::string& values) {
        out += std::string(name) + values + '\n';
    };
    const auto number = [](int value) { return ' ' + std::to_string(value); };
    line("boardShape", number(s.boardShape));
    line("boardSize", number(s.boardSize));
    line("nPieces", number(s.nPieces));
    line("nPlayers", number(s.nPlayers));
    line("nHumans", number(s.nHumans));
    line("PlayLevel", number(s.PlayLevel));
    line("maxThrow", number(s.maxThrow));
    line("curPlayer", number(g.curPlayer));
    // Any stage other than Thrown is written as before-throw, since the format knows just these
    // two words.
    line("stage", ' ' + std::string(g.stage == TurnStage::Thrown ? kThrown : kBeforeThrow));
    line("curThrow", number(g.curThrow));
    line("firstPlayer", number(g.firstPlayer));
    std::string finishers;
    for (int f = 0; f < std::clamp(g.nFinished, 0, kSeats); ++f) {
        // A blank opens the list and commas join the rest, so finishers 2 and 0 give "finishOrder
        // 2,0", which the reader sees as one word.
        finishers += (f == 0 ? " " : ",") + std::to_string(g.finishOrder[f]);
    }
    line("finishOrder", finishers);
    for (int seat = 0; seat < kSeats; ++seat) {
        line("pieces" + std::to_string(seat), Seats(g.piecePos, seat, pieces));
    }
    line("undoThrow", number(g.undo.curThrow));
    line("undoPlayer", number(g.undo.curPlayer));
    for (int seat = 0; seat < kSeats; ++seat) {
        line("undoPieces" + std::to_string(seat), Seats(g.undo.piecePos, seat, pieces));
    }
    line("random", ' ' + std::to_string(g.randomState));
    out += std::string(kEnd) + '\n';
    return out;
}

SaveReading ReadSavedGame(std::string_view text) {
    // A text cut off inside its last line fails here. The break is then removed so that Split does
    // not add an empty line after "end".
    if (!text.ends_with('\n')) {
        return Problem(SaveProblem::Damaged, "the text does not end with a line break");
    }
    text.remove_suffix(1);
    std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> head = Split(lines.front(), ' ');
    const auto version = head.size() == 2 && head[0] == kMagic ? Number(head[1]) : std::nullopt;
    if (!version || *version < 1) {
        return Problem(SaveProblem::Damaged, "no saved game's first line");
    }
    // Checked before the end line and the fields, so a text of a later format is reported as Newer
    // and not as Damaged because of fields unknown here.
    if (*version > kSavedGameVersion) {
        return Problem(SaveProblem::Newer, "format version " + std::to_string(*version));
    }
    // At least two lines are needed for the range between the first line and "end" to be valid
    // below.
    if (lines.size() < 2 || lines.back() != kEnd) {
        return Problem(SaveProblem::Damaged, "no end line: truncated");
    }
    std::string why;
    const auto fields =
        ParseFields(std::vector<std::string_view>(lines.begin() + 1, lines.end() - 1), why);
    if (!fields) {
        return Problem(SaveProblem::Damaged, why);
    }
    SavedGame game;
    GameSettings& s = game.settings;
    GameState& g = game.state;
    // Pairs each single-number field with the place it fills. The generator state is left out
    // because it is an unsigned 32-bit value and may exceed the limit in One.
    const std::array<std::pair<std::string_view, int*>, 12> numbers{{
        {"boardShape", &s.boardShape},
        {"boardSize", &s.boardSize},
        {"nPieces", &s.nPieces},
        {"nPlayers", &s.nPlayers},
        {"nHumans", &s.nHumans},
        {"PlayLevel", &s.PlayLevel},
        {"maxThrow", &s.maxThrow},
        {"curPlayer", &g.curPlayer},
        {"curThrow", &g.curThrow},
        {"firstPlayer", &g.firstPlayer},
        {"undoThrow", &g.undo.curThrow},
        {"undoPlayer", &g.undo.curPlayer},
    }};
    for (const auto& [name, field] : numbers) {
        if (!One(*fields, name, *field, why)) {
            return Problem(SaveProblem::Damaged, why);
        }
    }
    const auto& stage = fields->at("stage");
    if (stage.size() != 1 || (stage[0] != kThrown && stage[0] != kBeforeThrow)) {
        return Problem(SaveProblem::Damaged, "no stage of a turn");
    }
    g.stage = stage[0] == kThrown ? TurnStage::Thrown : TurnStage::BeforeThrow;
    const auto& random = fields->at("random");
    std::uint32_t seed = 0;
    if (random.size() != 1 || random[0].empty() ||
        std::from_chars(random[0].data(), random[0].data() + random[0].size(), seed).ptr !=
            random[0].data() + random[0].size()) {
        return Problem(SaveProblem::Damaged, "no generator state");
    }
    g.randomState = seed;
    const auto& finishers = fields->at("finishOrder");
    if (finishers.size() > 1) {
        return Problem(SaveProblem::Damaged, "the finish order is not one list");
    }
    if (finishers.size() == 1) {
        const std::vector<std::string_view> seats = Split(finishers[0], ',');
        // Checked before the loop because nFinished serves as the index into finishOrder there.
        if (seats.size() > static_cast<std::size_t>(kSeats)) {
            return Problem(SaveProblem::Inconsistent, "more finishers than seats");
        }
        for (std::string_view seat : seats) {
            const auto value = Number(seat);
            if (!value || *value < -1 || *value >= kSeats) {
                return Problem(SaveProblem::Damaged, "a finisher is no seat");
            }
            g.finishOrder[g.nFinished++] = static_cast<int>(*value);
        }
    }
    // CheckGame repeats this test, but the cell count and the piece lists need valid settings
    // before that point.
    if (std::string bad = CheckSettings(s); !bad.empty()) {
        return Problem(SaveProblem::Inconsistent, bad);
    }
    const int cells = CellCount(s.boardShape, s.boardSize);
    if (!Positions(*fields, "pieces", s.nPieces, cells, g.piecePos, why) ||
        !Positions(*fields, "undoPieces", s.nPieces, cells, g.undo.piecePos, why)) {
        return Problem(SaveProblem::Inconsistent, why);
    }
    // These three are not in the text. They are set to the values GameInProgress asks for, as only
    // a running normal game can be continued.
    g.gameStarted = 1;
    g.gameOver = 0;
    g.mode = GameMode::Normal;
    if (std::string bad = CheckGame(game); !bad.empty()) {
        return Problem(SaveProblem::Inconsistent, bad);
    }
    return {game, SaveProblem::None, {}};
}

// A demonstration does not count, running or paused, nor does a game that is over.
bool GameInProgress(const CVeskDoc& doc) {
    return doc.state.gameStarted == 1 && doc.state.gameOver == 0 &&
           doc.state.mode == GameMode::Normal && doc.settings.nHumans > 0;
}

SavedGame SavedGameOf(const CVeskDoc& doc) {
    // The initialisers are positional and must keep the member order of GameSettings. The
    // document's shape, size and level become plain numbers here, and RestoreSavedGame converts
    // them back.
    return {{ShapeNumber(doc.settings.boardShape), SizeNumber(doc.settings.boardSize),
             doc.settings.nPieces, doc.settings.nPlayers, doc.settings.nHumans,
             LevelNumber(doc.settings.PlayLevel), doc.settings.maxThrow},
            doc.state};
}

// Checks nothing itself, so it expects a game that ReadSavedGame accepted or SavedGameOf took from
// a document. The document's current game is replaced.
void RestoreSavedGame(CVeskDoc& doc, const SavedGame& game) {
    const GameSettings& s = game.settings;
    doc.settings.boardShape = BoardShapeOf(s.boardShape);
    doc.settings.boardSize = BoardSizeOf(s.boardSize);
    doc.settings.nPieces = s.nPieces;
    doc.settings.nPlayers = s.nPlayers;
    doc.settings.nHumans = s.nHumans;
    doc.settings.PlayLevel = RepairedLevel(s.PlayLevel);
    doc.settings.maxThrow = s.maxThrow;
    // Must come after the settings and before the state: NewGame derives the cell count, the human
    // seats and the safe cells from the settings, but also sets every piece to the start, draws a
    // first player and reseeds the generator. The next line overwrites those with the saved
    // values.
    doc.NewGame();
    doc.state = game.state;
    // The movable list is not part of the state and NewGame has emptied it. After a throw it is
    // needed again, and it is built from the restored player, throw and pieces.
    if (doc.state.stage == TurnStage::Thrown) {
        doc.BuildMovableList();
    }
    // Comes last so that the evaluation belongs to the restored position and not to the starting
    // one.
    doc.EvaluateAll();
}

} // namespace tolvix
