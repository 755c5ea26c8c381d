<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tolvix</source>
        <translation>Acerca de Tolvix</translation>
    </message>
    <message>
        <source>Tolvix: Orbel!</source>
        <translation>Tolvix: Orbel!</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A race of two to four players along a spiral track to the Home cell in the middle of the board.</source>
        <translation>Una carrera de dos a cuatro jugadores por una pista en espiral hasta la Casa, en el centro del tablero.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Written by the Tolvix developers.</source>
        <translation>Escrito por los desarrolladores de Tolvix.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Haz clic</translation>
    </message>
    <message>
        <source>My Click</source>
        <translation>Mi clic</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Avanza</translation>
    </message>
    <message>
        <source>My Move</source>
        <translation>Mi jugada</translation>
    </message>
    <message>
        <source>YOU WIN</source>
        <translation>GANASTE</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>GANA</translation>
    </message>
    <message>
        <source>TIED</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>Click Start or Demo!</source>
        <translation>¡Haz clic en Inicio o en Demo!</translation>
    </message>
    <message>
        <source>Please Select a piece for moving</source>
        <translation>Elige una ficha para mover</translation>
    </message>
    <message>
        <source>Press any key to pause Demo!</source>
        <translation>¡Pulsa cualquier tecla para pausar la demo!</translation>
    </message>
    <message>
        <source>Press &apos;G&apos; to continue Demo!</source>
        <translation>¡Pulsa «G» para seguir con la demo!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>¡Lo siento!</translation>
    </message>
    <message>
        <source>No Moves Possible</source>
        <translation>Ningún movimiento posible</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Seguro</translation>
    </message>
</context>
<context>
    <name>ComputerWinsDlg</name>
    <message>
        <source>The Computer Wins! </source>
        <translation>¡Gana el ordenador!</translation>
    </message>
    <message>
        <source>Current Winner</source>
        <translation>Ganador actual</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>&amp;Borrar puntuaciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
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
        <translation>¡Demo interrumpida!</translation>
    </message>
    <message>
        <source>&amp;Continue Demo</source>
        <translation>&amp;Continuar la demo</translation>
    </message>
    <message>
        <source>&amp;Quit Demo</source>
        <translation>&amp;Salir de la demo</translation>
    </message>
</context>
<context>
    <name>GameOverDlg</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Do you want to start a new game?</source>
        <translation>¿Quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>GameSpeedDlg</name>
    <message>
        <source>Game Piece Speed</source>
        <translation>Velocidad de las fichas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Start a new Game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Select &amp;Players...</source>
        <translation>Elegir &amp;jugadores...</translation>
    </message>
    <message>
        <source>Choose the people whose photos play in the game</source>
        <translation>Elegir a las personas cuyas fotos juegan la partida</translation>
    </message>
    <message>
        <source>Select  &amp;Colors...</source>
        <translation>Elegir &amp;colores...</translation>
    </message>
    <message>
        <source>Select the game piece colors for  players</source>
        <translation>Elegir el color de las fichas de cada jugador</translation>
    </message>
    <message>
        <source>South&amp;paw</source>
        <translation>&amp;Zurdo</translation>
    </message>
    <message>
        <source>Check for left handed mouse users</source>
        <translation>Marcar si se usa el ratón con la mano izquierda</translation>
    </message>
    <message>
        <source>&amp;Display Photos</source>
        <translation>&amp;Mostrar fotos</translation>
    </message>
    <message>
        <source>Turn Display of Photos On or Off</source>
        <translation>Mostrar u ocultar las fotos</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Turn Sound On or Off</source>
        <translation>Activar o desactivar el sonido</translation>
    </message>
    <message>
        <source>D&amp;ice Sound</source>
        <translation>Sonido del &amp;dado</translation>
    </message>
    <message>
        <source>Turn the sound on or off during dice throw</source>
        <translation>Activar o desactivar el sonido al tirar el dado</translation>
    </message>
    <message>
        <source>&amp;Game Speed...</source>
        <translation>&amp;Velocidad del juego...</translation>
    </message>
    <message>
        <source>Change Game Piece Speed</source>
        <translation>Cambiar la velocidad de las fichas</translation>
    </message>
    <message>
        <source>Number &amp;Speed</source>
        <translation>Velocidad de los &amp;números</translation>
    </message>
    <message>
        <source>Speed at which numbers are displayed to assist in a move</source>
        <translation>Velocidad con la que aparecen los números que ayudan a mover</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last move (Will not allow a rethrow)</source>
        <translation>Deshacer el último movimiento (sin volver a tirar)</translation>
    </message>
    <message>
        <source>Score &amp;Board...</source>
        <translation>&amp;Marcador...</translation>
    </message>
    <message>
        <source>Display the List of Winners</source>
        <translation>Mostrar la lista de ganadores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Tolvix  Shape, Size, Players, Pieces, Level &amp; Throw value</source>
        <translation>Tolvix: forma, tamaño, jugadores, fichas, nivel y valor de la tirada</translation>
    </message>
    <message>
        <source>H&amp;int!</source>
        <translation>¡&amp;Pista!</translation>
    </message>
    <message>
        <source>Suggest a move or the next step</source>
        <translation>Sugerir un movimiento o el siguiente paso</translation>
    </message>
    <message>
        <source>&amp;Demo!</source>
        <translation>¡&amp;Demo!</translation>
    </message>
    <message>
        <source>Begin A Computer Demonstartion of the game!</source>
        <translation>¡El ordenador hace una demostración del juego!</translation>
    </message>
    <message>
        <source>&amp;Rules of the Game</source>
        <translation>&amp;Reglas del juego</translation>
    </message>
    <message>
        <source>Display Tolvix  Help Contents</source>
        <translation>Mostrar el índice de la ayuda de Tolvix</translation>
    </message>
    <message>
        <source>&amp;About Tolvix...</source>
        <translation>&amp;Acerca de Tolvix...</translation>
    </message>
    <message>
        <source>Show the name, version and emblem of Tolvix</source>
        <translation>Mostrar el nombre, la versión y el emblema de Tolvix</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start the Game</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Click the Right Button or hit F1 key for Hint</source>
        <translation>Para una pista, haz clic derecho o pulsa F1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Could not create logical palette</source>
        <translation>No se pudo crear la paleta lógica</translation>
    </message>
    <message>
        <source>Please reset your monitor to 256 or more colors so that the images can be displayed clearly</source>
        <translation>Configura la pantalla con 256 colores o más para que las imágenes se vean con nitidez</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escribe como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>MidGameDlg</name>
    <message>
        <source>We are in the middle of a game! Would you like to...</source>
        <translation>¡Hay una partida en curso! ¿Quieres...</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Continue Current Game</source>
        <translation>&amp;Continuar la partida actual</translation>
    </message>
</context>
<context>
    <name>MidGameOptionsDlg</name>
    <message>
        <source>Can not change these options in the middle of a game!</source>
        <translation>¡Estas opciones no se pueden cambiar en mitad de una partida!</translation>
    </message>
    <message>
        <source>Make the changes &amp;&amp; &amp;Start a New Game</source>
        <translation>Aplicar los cambios &amp;&amp; &amp;empezar una partida nueva</translation>
    </message>
    <message>
        <source>Ignore Changes &amp;&amp; &amp;Continue Current Game</source>
        <translation>Descartar los cambios &amp;&amp; &amp;continuar la partida actual</translation>
    </message>
</context>
<context>
    <name>NumberSpeedDlg</name>
    <message>
        <source>Speed of Numbers Display</source>
        <translation>Velocidad de los números</translation>
    </message>
    <message>
        <source>Display of Numbers</source>
        <translation>Mostrar los números</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Do not Display</source>
        <translation>&amp;No mostrar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Tolvix Options</source>
        <translation>Opciones de Tolvix</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>&amp;Novice</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>Board Shape</source>
        <translation>Forma del tablero</translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation>C&amp;uadrado</translation>
    </message>
    <message>
        <source>Circ&amp;le</source>
        <translation>&amp;Redondo</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Sm&amp;all</source>
        <translation>Peque&amp;ño</translation>
    </message>
    <message>
        <source>Me&amp;dium</source>
        <translation>Me&amp;diano</translation>
    </message>
    <message>
        <source>Lar&amp;ge</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>Game Pieces</source>
        <translation>Fichas</translation>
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
        <translation>Número de jugadores humanos</translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Número total de jugadores</translation>
    </message>
    <message>
        <source>Max. Throw</source>
        <translation>Tirada máx.</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Mas&amp;ter</source>
        <translation>Maes&amp;tro</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Computer&apos;s turn to throw</source>
        <translation>Tira el ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s turn to move</source>
        <translation>Mueve el ordenador</translation>
    </message>
    <message>
        <source>No moves possible for this throw!</source>
        <translation>¡Con esta tirada no hay movimiento posible!</translation>
    </message>
    <message>
        <source>Try again! Piece dragged to the wrong square</source>
        <translation>¡Prueba otra vez! Ficha arrastrada a la casilla equivocada</translation>
    </message>
    <message>
        <source>Please try another piece! Throw value too high</source>
        <translation>¡Prueba con otra ficha! La tirada es demasiado alta</translation>
    </message>
    <message>
        <source>Please try another piece! Target square already occupied</source>
        <translation>¡Prueba con otra ficha! La casilla de destino ya está ocupada</translation>
    </message>
    <message>
        <source>Better luck next turn! No moves possible!</source>
        <translation>¡Más suerte en el próximo turno! ¡Ningún movimiento posible!</translation>
    </message>
    <message>
        <source>Better luck next turn!   No moves possible! </source>
        <translation>¡Más suerte en el próximo turno!   ¡Ningún movimiento posible! </translation>
    </message>
    <message>
        <source>Please &apos;Drag&apos; the piece, &apos;Double Click&apos; , &apos;Click and Drag&apos; or &apos;Hit Enter&apos;</source>
        <translation>«Arrastra» la ficha, haz «doble clic», «clic y arrastrar» o «pulsa Intro»</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Square!</source>
        <translation>¡Haz clic en el cuadro «Haz clic»!</translation>
    </message>
    <message>
        <source>Please click the &apos;Click Me&apos; Circle!</source>
        <translation>¡Haz clic en el círculo «Haz clic»!</translation>
    </message>
    <message>
        <source>Select Game-&gt;New or press the F2 key</source>
        <translation>Elige Juego-&gt;Nueva o pulsa F2</translation>
    </message>
    <message>
        <source>Press &apos;P&apos; to pause Demo!</source>
        <translation>¡Pulsa «P» para pausar la demo!</translation>
    </message>
    <message>
        <source>TIED GAME! CONGRATULATIONS!</source>
        <translation>¡EMPATE! ¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>Congratulations to RED!</source>
        <translation>¡Enhorabuena a ROJO!</translation>
    </message>
    <message>
        <source>Congratulations to CYAN!</source>
        <translation>¡Enhorabuena a CIAN!</translation>
    </message>
    <message>
        <source>Congratulations to YELLOW!</source>
        <translation>¡Enhorabuena a AMARILLO!</translation>
    </message>
    <message>
        <source>Congratulations to MAGENTA!</source>
        <translation>¡Enhorabuena a MAGENTA!</translation>
    </message>
    <message>
        <source>Tolvix board</source>
        <translation>Tablero de Tolvix</translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <translation>Le toca a %1.</translation>
    </message>
    <message>
        <source>Thrown: %1.</source>
        <translation>Tirada: %1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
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
        <translation>Posición de los jugadores en el tablero y sus colores</translation>
    </message>
    <message>
        <source>Select the color of the player&apos;s game piece.   You will be allowed to select only one color per player.</source>
        <translation>Elige el color de la ficha del jugador.   Solo podrás elegir un color por jugador.</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>It is normal for the pictures to be off their normal color in this dialog box.</source>
        <translation>En este cuadro de diálogo es normal que las imágenes no tengan sus colores habituales.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>SelectPlayersDlg</name>
    <message>
        <source>Select  1 to 4 Players</source>
        <translation>Elegir de 1 a 4 jugadores</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Humans + Computer    = </source>
        <translation>Humanos + ordenador    = </translation>
    </message>
    <message>
        <source>Total No. of Players</source>
        <translation>Número total de jugadores</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WinnerDlg</name>
    <message>
        <source>You are a Winner!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Please type YOUR NAME</source>
        <translation>Escribe TU NOMBRE</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>&amp;Borrar puntuaciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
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
        <translation>Tolvix Oro</translation>
    </message>
    <message>
        <source>Tolvix Silver</source>
        <translation>Tolvix Plata</translation>
    </message>
    <message>
        <source>Tolvix Bronze</source>
        <translation>Tolvix Bronce</translation>
    </message>
    <message>
        <source>Session&apos;s Best</source>
        <translation>Mejor de la sesión</translation>
    </message>
    <message>
        <source>Session&apos;s Second</source>
        <translation>Segundo de la sesión</translation>
    </message>
    <message>
        <source>Session&apos;s Third</source>
        <translation>Tercero de la sesión</translation>
    </message>
</context>
<context>
    <name>WinnersCircleDlg</name>
    <message>
        <source>The Exclusive Tolvix Winners Circle</source>
        <translation>El selecto círculo de ganadores de Tolvix</translation>
    </message>
    <message>
        <source>********************************************************</source>
        <translation>********************************************************</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Reset Score</source>
        <translation>&amp;Borrar puntuaciones</translation>
    </message>
</context>
<context>
    <name>tolvix::CAboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>tolvix::CVeskApp</name>
    <message>
        <source>The main window could not be created: %1</source>
        <translation>No se pudo crear la ventana principal: %1</translation>
    </message>
</context>
<context>
    <name>tolvix::HelpWindow</name>
    <message>
        <source>Tolvix Help</source>
        <translation>Ayuda de Tolvix</translation>
    </message>
</context>
<context>
    <name>tolvix::UnfinishedGame</name>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>¿Continuar la partida sin terminar?</translation>
    </message>
</context>
</TS>
