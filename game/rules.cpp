// Game state and the rules of a move: seats, legality, captures, turn order.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

void CVeskDoc::SetHumans() {}
void CVeskDoc::NewGame() {}
int CVeskDoc::CheckMove(int, int, int) { return 0; }
void CVeskDoc::BuildMovableList() {}
int CVeskDoc::AnyMovePossible() { return 0; }
void CVeskDoc::ApplyMove(int, int, int) {}
void CVeskDoc::MovePiece(int, int, int) {}
void CVeskDoc::CompleteTurn() {}
int CVeskDoc::AllHome() const { return 0; }
void CVeskDoc::NextPlayer() {}
int CVeskDoc::CountOnCell(int, int, int) const { return 0; }
bool CVeskDoc::InPlay(int) const { return false; }

} // namespace tolvix
