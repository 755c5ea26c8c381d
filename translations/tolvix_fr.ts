<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tolvix</source>
        <translation>À propos de Tolvix</translation>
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
        <translation>Une course de deux à quatre joueurs sur une piste en spirale jusqu&apos;à la Maison, au milieu du plateau.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Written by the Tolvix developers.</source>
        <translation>Écrit par les développeurs de Tolvix.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Cliquez</translation>
    </message>
    <message>
        <source>My Click</source>
        <translation>Mon clic</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Avancez de</translation>
    </message>
    <message>
        <source>My Move</source>
        <translation>Mon coup</translation>
    </message>
    <message>
        <source>YOU WIN</source>
        <translation>GAGNÉ</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>GAGNE</translation>
    </message>
    <message>
        <source>TIED</source>
        <translation>ÉGALITÉ</translation>
    </message>
    <message>
        <source>Click Start or Demo!</source>
        <translation>Cliquez sur Départ ou Démo&#xa0;!</translation>
    </message>
    <message>
        <source>Please Select a piece for moving</source>
        <translation>Choisissez un pion à déplacer</translation>
    </message>
    <message>
        <source>Press any key to pause Demo!</source>
        <translation>Appuyez sur une touche pour mettre la démo en pause&#xa0;!</translation>
    </message>
    <message>
        <source>Press &apos;G&apos; to continue Demo!</source>
        <translation>Appuyez sur «&#xa0;G&#xa0;» pour reprendre la démo&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Désolé&#xa0;!</translation>
    </message>
    <message>
        <source>No Moves Possible</source>
        <translation>Aucun coup possible</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Abri</translation>
    </message>
</context>
<context>
    <name>ComputerWinsDlg</name>
    <message>
        <source>The Computer Wins! </source>
        <translation>L&apos;ordinateur gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Current Winner</source>
        <translation>Gagnant actuel</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>&amp;Remettre les scores à zéro</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>DemoInterruptedDlg</name>
    <message>
        <source>Demo Interrupted!</source>
        <translation>Démo interrompue&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Continue Demo</source>
        <translation>&amp;Continuer la démo</translation>
    </message>
    <message>
        <source>&amp;Quit Demo</source>
        <translation>&amp;Quitter la démo</translation>
    </message>
</context>
<context>
    <name>GameOverDlg</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Do you want to start a new game?</source>
        <translation>Voulez-vous commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>GameSpeedDlg</name>
    <message>
        <source>Game Piece Speed</source>
        <translation>Vitesse des pions</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new Game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Select &amp;Players...</source>
        <translation>Choisir les &amp;joueurs...</translation>
    </message>
    <message>
        <source>Choose the people whose photos play in the game</source>
        <translation>Choisir les personnes dont les photos jouent la partie</translation>
    </message>
    <message>
        <source>Select  &amp;Colors...</source>
        <translation>Choisir les &amp;couleurs...</translation>
    </message>
    <message>
        <source>Select the game piece colors for  players</source>
        <translation>Choisir la couleur des pions de chaque joueur</translation>
    </message>
    <message>
        <source>South&amp;paw</source>
        <translation>&amp;Gaucher</translation>
    </message>
    <message>
        <source>Check for left handed mouse users</source>
        <translation>À cocher pour ceux qui tiennent la souris de la main gauche</translation>
    </message>
    <message>
        <source>&amp;Display Photos</source>
        <translation>&amp;Afficher les photos</translation>
    </message>
    <message>
        <source>Turn Display of Photos On or Off</source>
        <translation>Afficher ou cacher les photos</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Turn Sound On or Off</source>
        <translation>Activer ou couper le son</translation>
    </message>
    <message>
        <source>D&amp;ice Sound</source>
        <translation>Bruit du &amp;dé</translation>
    </message>
    <message>
        <source>Turn the sound on or off during dice throw</source>
        <translation>Activer ou couper le bruit du dé pendant le lancer</translation>
    </message>
    <message>
        <source>&amp;Game Speed...</source>
        <translation>&amp;Vitesse du jeu...</translation>
    </message>
    <message>
        <source>Change Game Piece Speed</source>
        <translation>Changer la vitesse des pions</translation>
    </message>
    <message>
        <source>Number &amp;Speed</source>
        <translation>Vitesse des &amp;nombres</translation>
    </message>
    <message>
        <source>Speed at which numbers are displayed to assist in a move</source>
        <translation>Vitesse d&apos;affichage des nombres qui aident à jouer un coup</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>Undo the last move (Will not allow a rethrow)</source>
        <translation>Annuler le dernier coup (sans nouveau lancer)</translation>
    </message>
    <message>
        <source>Score &amp;Board...</source>
        <translation>&amp;Tableau des scores...</translation>
    </message>
    <message>
        <source>Display the List of Winners</source>
        <translation>Afficher la liste des gagnants</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Tolvix  Shape, Size, Players, Pieces, Level &amp; Throw value</source>
        <translation>Tolvix&#xa0;: forme, taille, joueurs, pions, niveau et valeur du lancer</translation>
    </message>
    <message>
        <source>H&amp;int!</source>
        <translation>&amp;Conseil&#xa0;!</translation>
    </message>
    <message>
        <source>Suggest a move or the next step</source>
        <translation>Proposer un coup ou la prochaine étape</translation>
    </message>
    <message>
        <source>&amp;Demo!</source>
        <translation>&amp;Démo&#xa0;!</translation>
    </message>
    <message>
        <source>Begin A Computer Demonstartion of the game!</source>
        <translation>L&apos;ordinateur fait une démonstration du jeu&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Rules of the Game</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>Display Tolvix  Help Contents</source>
        <translation>Afficher le sommaire de l&apos;aide de Tolvix</translation>
    </message>
    <message>
        <source>&amp;About Tolvix...</source>
        <translation>À &amp;propos de Tolvix...</translation>
    </message>
    <message>
        <source>Show the name, version and emblem of Tolvix</source>
        <translation>Montrer le nom, la version et l&apos;emblème de Tolvix</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Click the Right Button or hit F1 key for Hint</source>
        <translation>Pour un conseil, cliquez avec le bouton droit ou appuyez sur F1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Could not create logical palette</source>
        <translation>Impossible de créer la palette logique</translation>
    </message>
    <message>
        <source>Please reset your monitor to 256 or more colors so that the images can be displayed clearly</source>
        <translation>Veuillez régler votre écran sur 256 couleurs ou plus pour que les images s&apos;affichent nettement</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>MidGameDlg</name>
    <message>
        <source>We are in the middle of a game! Would you like to...</source>
        <translation>Une partie est en cours&#xa0;! Voulez-vous...</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Continue Current Game</source>
        <translation>Continuer la partie en co&amp;urs</translation>
    </message>
</context>
<context>
    <name>MidGameOptionsDlg</name>
    <message>
        <source>Can not change these options in the middle of a game!</source>
        <translation>Ces options ne peuvent pas changer en cours de partie&#xa0;!</translation>
    </message>
    <message>
        <source>Make the changes &amp;&amp; &amp;Start a New Game</source>
        <translation>Appliquer les changements &amp;&amp; &amp;commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Ignore Changes &amp;&amp; &amp;Continue Current Game</source>
        <translation>Ignorer les changements &amp;&amp; continuer la partie en co&amp;urs</translation>
    </message>
</context>
<context>
    <name>NumberSpeedDlg</name>
    <message>
        <source>Speed of Numbers Display</source>
        <translation>Vitesse d&apos;affichage des nombres</translation>
    </message>
    <message>
        <source>Display of Numbers</source>
        <translation>Affichage des nombres</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Do not Display</source>
        <translation>Ne &amp;pas afficher</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Tolvix Options</source>
        <translation>Options de Tolvix</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>&amp;Novice</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>Board Shape</source>
        <translation>Forme du plateau</translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation>&amp;Carré</translation>
    </message>
    <message>
        <source>Circ&amp;le</source>
        <translation>&amp;Rond</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>Sm&amp;all</source>
        <translation>&amp;Petit</translation>
    </message>
    <message>
        <source>Me&amp;dium</source>
        <translation>Mo&amp;yen</translation>
    </message>
    <message>
        <source>Lar&amp;ge</source>
        <translation>&amp;Grand</translation>
    </message>
    <message>
        <source>Game Pieces</source>
        <translation>Pions</translation>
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
        <translation>Nombre de joueurs humains</translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Nombre total de joueurs</translation>
    </message>
    <message>
        <source>Max. Throw</source>
        <translation>Lancer max.</translation>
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
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Mas&amp;ter</source>
        <translation>Maî&amp;tre</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Computer&apos;s turn to throw</source>
        <translation>L&apos;ordinateur lance</translation>
    </message>
    <message>
        <source>Computer&apos;s turn to move</source>
        <translation>L&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>No moves possible for this throw!</source>
        <translation>Aucun coup possible avec ce lancer&#xa0;!</translation>
    </message>
    <message>
        <source>Try again! Piece dragged to the wrong square</source>
        <translation>Réessayez&#xa0;! Le pion a été posé sur la mauvaise case</translation>
    </message>
    <message>
        <source>Please try another piece! Throw value too high</source>
        <translation>Essayez un autre pion&#xa0;! Le lancer est trop fort</translation>
    </message>
    <message>
        <source>Please try another piece! Target square already occupied</source>
        <translation>Essayez un autre pion&#xa0;! La case d&apos;arrivée est déjà occupée</translation>
    </message>
    <message>
        <source>Better luck next turn! No moves possible!</source>
        <translation>Meilleure chance au prochain tour&#xa0;! Aucun coup possible&#xa0;!</translation>
    </message>
    <message>
        <source>Better luck next turn!   No moves possible! </source>
        <translation>Meilleure chance au prochain tour&#xa0;!   Aucun coup possible&#xa0;! </translation>
    </message>
    <message>
        <source>Please &apos;Drag&apos; the piece, &apos;Double Click&apos; , &apos;Click and Drag&apos; or &apos;Hit Enter&apos;</source>
        <translation>Veuillez «&#xa0;glisser&#xa0;» le pion, «&#xa0;double-cliquer&#xa0;», «&#xa0;cliquer et glisser&#xa0;» ou «&#xa0;appuyer sur Entrée&#xa0;»</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Square!</source>
        <translation>Cliquez sur le carré «&#xa0;Cliquez&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Circle!</source>
        <translation>Cliquez sur le cercle «&#xa0;Cliquez&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Select Game-&gt;New or press the F2 key</source>
        <translation>Choisissez Partie-&gt;Nouvelle partie ou appuyez sur F2</translation>
    </message>
    <message>
        <source>Press &apos;P&apos; to pause Demo!</source>
        <translation>Appuyez sur «&#xa0;P&#xa0;» pour mettre la démo en pause&#xa0;!</translation>
    </message>
    <message>
        <source>TIED GAME! CONGRATULATIONS!</source>
        <translation>ÉGALITÉ&#xa0;! FÉLICITATIONS&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations to RED!</source>
        <translation>Félicitations à ROUGE&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations to CYAN!</source>
        <translation>Félicitations à CYAN&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations to YELLOW!</source>
        <translation>Félicitations à JAUNE&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations to MAGENTA!</source>
        <translation>Félicitations à MAGENTA&#xa0;!</translation>
    </message>
    <message>
        <source>Tolvix board</source>
        <translation>Plateau de Tolvix</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Lancer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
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
        <translation>Place des joueurs sur le plateau et leurs couleurs</translation>
    </message>
    <message>
        <source>Select the color of the player&apos;s game piece.   You will be allowed to select only one color per player.</source>
        <translation>Choisissez la couleur des pions du joueur.   Vous ne pourrez choisir qu&apos;une couleur par joueur.</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>It is normal for the pictures to be off their normal color in this dialog box.</source>
        <translation>Dans cette boîte de dialogue, il est normal que les images n&apos;aient pas leurs couleurs habituelles.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>ScoreRows</name>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>SelectPlayersDlg</name>
    <message>
        <source>Select  1 to 4 Players</source>
        <translation>Choisir de 1 à 4 joueurs</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Humans + Computer    = </source>
        <translation>Humains + ordinateur    = </translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Nombre total de joueurs</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WinnerDlg</name>
    <message>
        <source>You are a Winner!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Please type YOUR NAME</source>
        <translation>Tapez VOTRE NOM</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>&amp;Remettre les scores à zéro</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Tolvix Gold</source>
        <translation>Tolvix Or</translation>
    </message>
    <message>
        <source>Tolvix Silver</source>
        <translation>Tolvix Argent</translation>
    </message>
    <message>
        <source>Tolvix Bronze</source>
        <translation>Tolvix Bronze</translation>
    </message>
    <message>
        <source>Session&apos;s Best</source>
        <translation>Meilleur de la séance</translation>
    </message>
    <message>
        <source>Session&apos;s Second</source>
        <translation>Deuxième de la séance</translation>
    </message>
    <message>
        <source>Session&apos;s Third</source>
        <translation>Troisième de la séance</translation>
    </message>
</context>
<context>
    <name>WinnersCircleDlg</name>
    <message>
        <source>The Exclusive Tolvix Winners Circle</source>
        <translation>Le cercle très fermé des gagnants de Tolvix</translation>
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
        <translation>&amp;Remettre les scores à zéro</translation>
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
        <translation>La fenêtre principale n&apos;a pas pu être créée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tolvix::HelpWindow</name>
    <message>
        <source>Tolvix Help</source>
        <translation>Aide de Tolvix</translation>
    </message>
</context>
<context>
    <name>tolvix::UnfinishedGame</name>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Reprendre la partie inachevée ?</translation>
    </message>
</context>
</TS>
