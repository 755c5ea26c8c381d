<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tolvix</source>
        <translation>Über Tolvix</translation>
    </message>
    <message>
        <source>Tolvix: Orbel!</source>
        <translation>Tolvix: Orbel!</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A race of two to four players along a spiral track to the Home cell in the middle of the board.</source>
        <translation>Ein Rennen von zwei bis vier Spielern auf einer spiralförmigen Bahn zum Ziel in der Mitte des Bretts.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Written by the Tolvix developers.</source>
        <translation>Geschrieben von den Tolvix-Entwicklern.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Klick mich</translation>
    </message>
    <message>
        <source>My Click</source>
        <translation>Mein Klick</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Zieh um</translation>
    </message>
    <message>
        <source>My Move</source>
        <translation>Mein Zug</translation>
    </message>
    <message>
        <source>YOU WIN</source>
        <translation>GEWONNEN</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>SIEGT</translation>
    </message>
    <message>
        <source>TIED</source>
        <translation>REMIS</translation>
    </message>
    <message>
        <source>Click Start or Demo!</source>
        <translation>Start oder Demo klicken!</translation>
    </message>
    <message>
        <source>Please Select a piece for moving</source>
        <translation>Bitte eine Figur zum Ziehen wählen</translation>
    </message>
    <message>
        <source>Press any key to pause Demo!</source>
        <translation>Eine beliebige Taste hält die Demo an!</translation>
    </message>
    <message>
        <source>Press &apos;G&apos; to continue Demo!</source>
        <translation>Mit „G“ läuft die Demo weiter!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Schade!</translation>
    </message>
    <message>
        <source>No Moves Possible</source>
        <translation>Kein Zug möglich</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
</context>
<context>
    <name>ComputerWinsDlg</name>
    <message>
        <source>The Computer Wins! </source>
        <translation>Der Computer gewinnt!</translation>
    </message>
    <message>
        <source>Current Winner</source>
        <translation>Aktueller Gewinner</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>Punkte &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>DemoInterruptedDlg</name>
    <message>
        <source>Demo Interrupted!</source>
        <translation>Demo unterbrochen!</translation>
    </message>
    <message>
        <source>&amp;Continue Demo</source>
        <translation>Demo &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Quit Demo</source>
        <translation>Demo &amp;beenden</translation>
    </message>
</context>
<context>
    <name>GameOverDlg</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel zu Ende</translation>
    </message>
    <message>
        <source>Do you want to start a new game?</source>
        <translation>Möchten Sie ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>GameSpeedDlg</name>
    <message>
        <source>Game Piece Speed</source>
        <translation>Tempo der Spielfiguren</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new Game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Select &amp;Players...</source>
        <translation>&amp;Spieler wählen...</translation>
    </message>
    <message>
        <source>Choose the people whose photos play in the game</source>
        <translation>Die Personen wählen, deren Fotos im Spiel mitspielen</translation>
    </message>
    <message>
        <source>Select  &amp;Colors...</source>
        <translation>&amp;Farben wählen...</translation>
    </message>
    <message>
        <source>Select the game piece colors for  players</source>
        <translation>Die Farben der Spielfiguren für die Spieler wählen</translation>
    </message>
    <message>
        <source>South&amp;paw</source>
        <translation>&amp;Linkshänder</translation>
    </message>
    <message>
        <source>Check for left handed mouse users</source>
        <translation>Ankreuzen, wenn die Maus mit der linken Hand geführt wird</translation>
    </message>
    <message>
        <source>&amp;Display Photos</source>
        <translation>F&amp;otos anzeigen</translation>
    </message>
    <message>
        <source>Turn Display of Photos On or Off</source>
        <translation>Die Anzeige der Fotos ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Turn Sound On or Off</source>
        <translation>Den Ton ein- oder ausschalten</translation>
    </message>
    <message>
        <source>D&amp;ice Sound</source>
        <translation>&amp;Würfelgeräusch</translation>
    </message>
    <message>
        <source>Turn the sound on or off during dice throw</source>
        <translation>Das Geräusch beim Würfeln ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;Game Speed...</source>
        <translation>Spiel&amp;geschwindigkeit...</translation>
    </message>
    <message>
        <source>Change Game Piece Speed</source>
        <translation>Das Tempo der Spielfiguren ändern</translation>
    </message>
    <message>
        <source>Number &amp;Speed</source>
        <translation>Tempo der &amp;Zahlen</translation>
    </message>
    <message>
        <source>Speed at which numbers are displayed to assist in a move</source>
        <translation>Wie schnell die Zahlen erscheinen, die beim Ziehen helfen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last move (Will not allow a rethrow)</source>
        <translation>Den letzten Zug zurücknehmen (ohne neuen Wurf)</translation>
    </message>
    <message>
        <source>Score &amp;Board...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>Display the List of Winners</source>
        <translation>Die Liste der Gewinner anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Tolvix  Shape, Size, Players, Pieces, Level &amp; Throw value</source>
        <translation>Tolvix: Form, Größe, Spieler, Figuren, Stufe und Wurfwert</translation>
    </message>
    <message>
        <source>H&amp;int!</source>
        <translation>&amp;Tipp!</translation>
    </message>
    <message>
        <source>Suggest a move or the next step</source>
        <translation>Einen Zug oder den nächsten Schritt vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Demo!</source>
        <translation>&amp;Demo!</translation>
    </message>
    <message>
        <source>Begin A Computer Demonstartion of the game!</source>
        <translation>Der Computer führt das Spiel vor!</translation>
    </message>
    <message>
        <source>&amp;Rules of the Game</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>Display Tolvix  Help Contents</source>
        <translation>Den Inhalt der Tolvix-Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;About Tolvix...</source>
        <translation>&amp;Über Tolvix...</translation>
    </message>
    <message>
        <source>Show the name, version and emblem of Tolvix</source>
        <translation>Name, Version und Emblem von Tolvix zeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation>Das Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Click the Right Button or hit F1 key for Hint</source>
        <translation>Für einen Tipp die rechte Maustaste klicken oder F1 drücken</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not create logical palette</source>
        <translation>Die logische Palette konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Please reset your monitor to 256 or more colors so that the images can be displayed clearly</source>
        <translation>Bitte stellen Sie Ihren Bildschirm auf 256 oder mehr Farben ein, damit die Bilder klar angezeigt werden</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>MidGameDlg</name>
    <message>
        <source>We are in the middle of a game! Would you like to...</source>
        <translation>Wir sind mitten in einem Spiel! Möchten Sie...</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>ein &amp;neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Continue Current Game</source>
        <translation>das laufende Spiel &amp;fortsetzen</translation>
    </message>
</context>
<context>
    <name>MidGameOptionsDlg</name>
    <message>
        <source>Can not change these options in the middle of a game!</source>
        <translation>Diese Optionen lassen sich mitten im Spiel nicht ändern!</translation>
    </message>
    <message>
        <source>Make the changes &amp;&amp; &amp;Start a New Game</source>
        <translation>Änderungen übernehmen &amp;&amp; &amp;neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Ignore Changes &amp;&amp; &amp;Continue Current Game</source>
        <translation>Änderungen verwerfen &amp;&amp; laufendes Spiel &amp;fortsetzen</translation>
    </message>
</context>
<context>
    <name>NumberSpeedDlg</name>
    <message>
        <source>Speed of Numbers Display</source>
        <translation>Tempo der Zahlenanzeige</translation>
    </message>
    <message>
        <source>Display of Numbers</source>
        <translation>Anzeige der Zahlen</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Do not Display</source>
        <translation>&amp;Nicht anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Tolvix Options</source>
        <translation>Tolvix-Optionen</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Spielstufe</translation>
    </message>
    <message>
        <source>&amp;Novice</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>Board Shape</source>
        <translation>Form des Bretts</translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation>&amp;Eckig</translation>
    </message>
    <message>
        <source>Circ&amp;le</source>
        <translation>&amp;Rund</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Größe des Bretts</translation>
    </message>
    <message>
        <source>Sm&amp;all</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>Me&amp;dium</source>
        <translation>Mi&amp;ttel</translation>
    </message>
    <message>
        <source>Lar&amp;ge</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>Game Pieces</source>
        <translation>Spielfiguren</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>No. of Human Players</source>
        <translation>Anzahl menschlicher Spieler</translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Gesamtzahl der Spieler</translation>
    </message>
    <message>
        <source>Max. Throw</source>
        <translation>Höchster Wurf</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>&amp;11</source>
        <translation>&amp;11</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Mas&amp;ter</source>
        <translation>Meis&amp;ter</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Computer&apos;s turn to throw</source>
        <translation>Der Computer würfelt</translation>
    </message>
    <message>
        <source>Computer&apos;s turn to move</source>
        <translation>Der Computer zieht</translation>
    </message>
    <message>
        <source>No moves possible for this throw!</source>
        <translation>Mit diesem Wurf ist kein Zug möglich!</translation>
    </message>
    <message>
        <source>Try again! Piece dragged to the wrong square</source>
        <translation>Noch einmal! Die Figur wurde auf das falsche Feld gezogen</translation>
    </message>
    <message>
        <source>Please try another piece! Throw value too high</source>
        <translation>Bitte eine andere Figur nehmen! Der Wurf ist zu hoch</translation>
    </message>
    <message>
        <source>Please try another piece! Target square already occupied</source>
        <translation>Bitte eine andere Figur nehmen! Das Zielfeld ist schon besetzt</translation>
    </message>
    <message>
        <source>Better luck next turn! No moves possible!</source>
        <translation>Mehr Glück beim nächsten Mal! Kein Zug möglich!</translation>
    </message>
    <message>
        <source>Better luck next turn!   No moves possible! </source>
        <translation>Mehr Glück beim nächsten Mal!   Kein Zug möglich! </translation>
    </message>
    <message>
        <source>Please &apos;Drag&apos; the piece, &apos;Double Click&apos; , &apos;Click and Drag&apos; or &apos;Hit Enter&apos;</source>
        <translation>Die Figur bitte „ziehen“, „doppelklicken“, „klicken und ziehen“ oder „Eingabe drücken“</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Square!</source>
        <translation>Bitte das Feld „Klick mich“ anklicken!</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Circle!</source>
        <translation>Bitte den Kreis „Klick mich“ anklicken!</translation>
    </message>
    <message>
        <source>Select Game-&gt;New or press the F2 key</source>
        <translation>Spiel-&gt;Neu wählen oder F2 drücken</translation>
    </message>
    <message>
        <source>Press &apos;P&apos; to pause Demo!</source>
        <translation>Mit „P“ hält die Demo an!</translation>
    </message>
    <message>
        <source>TIED GAME! CONGRATULATIONS!</source>
        <translation>UNENTSCHIEDEN! HERZLICHEN GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>Congratulations to RED!</source>
        <translation>Glückwunsch an ROT!</translation>
    </message>
    <message>
        <source>Congratulations to CYAN!</source>
        <translation>Glückwunsch an CYAN!</translation>
    </message>
    <message>
        <source>Congratulations to YELLOW!</source>
        <translation>Glückwunsch an GELB!</translation>
    </message>
    <message>
        <source>Congratulations to MAGENTA!</source>
        <translation>Glückwunsch an MAGENTA!</translation>
    </message>
    <message>
        <source>Tolvix board</source>
        <translation>Tolvix-Brett</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>PositionsDlg</name>
    <message>
        <source>Position of Players on the Board &amp; their Colors</source>
        <translation>Plätze der Spieler auf dem Brett und ihre Farben</translation>
    </message>
    <message>
        <source>Select the color of the player&apos;s game piece.   You will be allowed to select only one color per player.</source>
        <translation>Wählen Sie die Farbe der Spielfigur jedes Spielers.   Jeder Spieler kann nur eine Farbe bekommen.</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>It is normal for the pictures to be off their normal color in this dialog box.</source>
        <translation>In diesem Dialog ist es normal, dass die Bilder nicht ihre gewohnten Farben zeigen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScoreRows</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>SelectPlayersDlg</name>
    <message>
        <source>Select  1 to 4 Players</source>
        <translation>1 bis 4 Spieler wählen</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Dabei</translation>
    </message>
    <message>
        <source>Humans + Computer    = </source>
        <translation>Menschen + Computer    = </translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Gesamtzahl der Spieler</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WinnerDlg</name>
    <message>
        <source>You are a Winner!</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Please type YOUR NAME</source>
        <translation>Bitte IHREN NAMEN eingeben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>Punkte &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Tolvix Gold</source>
        <translation>Tolvix-Gold</translation>
    </message>
    <message>
        <source>Tolvix Silver</source>
        <translation>Tolvix-Silber</translation>
    </message>
    <message>
        <source>Tolvix Bronze</source>
        <translation>Tolvix-Bronze</translation>
    </message>
    <message>
        <source>Session&apos;s Best</source>
        <translation>Bester der Sitzung</translation>
    </message>
    <message>
        <source>Session&apos;s Second</source>
        <translation>Zweiter der Sitzung</translation>
    </message>
    <message>
        <source>Session&apos;s Third</source>
        <translation>Dritter der Sitzung</translation>
    </message>
</context>
<context>
    <name>WinnersCircleDlg</name>
    <message>
        <source>The Exclusive Tolvix Winners Circle</source>
        <translation>Der exklusive Kreis der Tolvix-Gewinner</translation>
    </message>
    <message>
        <source>********************************************************</source>
        <translation>********************************************************</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>Punkte &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>tolvix::CAboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tolvix::CVeskApp</name>
    <message>
        <source>The main window could not be created: %1</source>
        <translation>Das Hauptfenster konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>tolvix::HelpWindow</name>
    <message>
        <source>Tolvix Help</source>
        <translation>Tolvix-Hilfe</translation>
    </message>
</context>
<context>
    <name>tolvix::UnfinishedGame</name>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Die unterbrochene Partie fortsetzen?</translation>
    </message>
</context>
</TS>
