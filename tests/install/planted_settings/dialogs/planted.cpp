// Writes of the settings that check_settings_writes.sh must find, beside reads it must let be.
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines stay as written: a mark may stand on the line after its write.
// clang-format off
void Planted(CVeskDoc& doc, CVeskDoc* view) {
    doc.settings.nHumans = 1; // planted
    doc.settings.player[3] = 0; // planted
    doc.settings.seatColour[p].r = 255; // planted
    view->settings.maxThrow += 2; // planted
    doc.settings.nPieces++; // planted
    --doc.settings.nPlayers; // planted
    doc.settings = Settings{}; // planted
    doc.settings.*field = true; // planted
    int& humans = doc.settings.nHumans; // planted
    bool* sound = &doc.settings.playSound; // planted
    std::swap(doc.settings.color, colours); // planted
    doc.settings.nHumans =
        2; // planted (the line above)
    const bool on = doc.settings.playSound != 0;
    const int& pieces = doc.settings.nPieces;
    if (doc.settings.nHumans <= 0 || doc.settings.nPlayers >= 2 || doc.settings.maxThrow == 6) {
    }
    Settings chosen = doc.settings;
    doc.ApplySettings(chosen);
    // doc.settings.nHumans = 3; a comment says nothing
}
