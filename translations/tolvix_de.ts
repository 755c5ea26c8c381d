<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tolvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvix: Orbel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A race of two to four players along a spiral track to the Home cell in the middle of the board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU WIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WINS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Start or Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select a piece for moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any key to pause Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;G&apos; to continue Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Moves Possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerWinsDlg</name>
    <message>
        <source>The Computer Wins! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoInterruptedDlg</name>
    <message>
        <source>Demo Interrupted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit Demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameOverDlg</name>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start a new game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSpeedDlg</name>
    <message>
        <source>Game Piece Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the people whose photos play in the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select  &amp;Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the game piece colors for  players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South&amp;paw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for left handed mouse users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Display of Photos On or Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Sound On or Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ice Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the sound on or off during dice throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Game Piece Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number &amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which numbers are displayed to assist in a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last move (Will not allow a rethrow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score &amp;Board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the List of Winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvix  Shape, Size, Players, Pieces, Level &amp; Throw value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;int!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a move or the next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin A Computer Demonstartion of the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules of the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Tolvix  Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tolvix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the name, version and emblem of Tolvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Right Button or hit F1 key for Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create logical palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reset your monitor to 256 or more colors so that the images can be displayed clearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidGameDlg</name>
    <message>
        <source>We are in the middle of a game! Would you like to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue Current Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidGameOptionsDlg</name>
    <message>
        <source>Can not change these options in the middle of a game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the changes &amp;&amp; &amp;Start a New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Changes &amp;&amp; &amp;Continue Current Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberSpeedDlg</name>
    <message>
        <source>Speed of Numbers Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display of Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do not Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Tolvix Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sm&amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me&amp;dium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lar&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Human Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Computer&apos;s turn to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s turn to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moves possible for this throw!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again! Piece dragged to the wrong square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try another piece! Throw value too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try another piece! Target square already occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better luck next turn! No moves possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better luck next turn!   No moves possible! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please &apos;Drag&apos; the piece, &apos;Double Click&apos; , &apos;Click and Drag&apos; or &apos;Hit Enter&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select a piece for moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Square!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Circle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Start or Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Game-&gt;New or press the F2 key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;P&apos; to pause Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;G&apos; to continue Demo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIED GAME! CONGRATULATIONS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations to RED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations to CYAN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations to YELLOW!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations to MAGENTA!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionsDlg</name>
    <message>
        <source>Position of Players on the Board &amp; their Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the color of the player&apos;s game piece.   You will be allowed to select only one color per player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is normal for the pictures to be off their normal color in this dialog box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectPlayersDlg</name>
    <message>
        <source>Select  1 to 4 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humans + Computer    = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinnerDlg</name>
    <message>
        <source>You are a Winner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type YOUR NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Tolvix Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvix Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvix Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session&apos;s Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session&apos;s Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session&apos;s Third</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinnersCircleDlg</name>
    <message>
        <source>The Exclusive Tolvix Winners Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>********************************************************</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolvix::CAboutBox</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolvix::CVeskApp</name>
    <message>
        <source>The main window could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolvix::HelpWindow</name>
    <message>
        <source>Tolvix Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
