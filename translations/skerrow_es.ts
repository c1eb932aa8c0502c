<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line</extracomment>
        <translation>Skerrow 2: atrape a los cerditos paracaidistas con su embudo aspirador.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; keep the option names and the line breaks</extracomment>
        <translation>
También se aceptan las opciones estándar de Qt, como -platform, -display, -style y -reverse.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option</extracomment>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; keep the option&apos;s name</extracomment>
        <translation>--scale requiere un número entero del 1 al 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; keep the command</extracomment>
        <translation>Pruebe «skerrow --help» para más información.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help; N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Dibuja el juego N veces más grande (de 1 a 4) solo en esta ejecución.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>Acerca de Skerrow</translation>
    </message>
    <message>
        <source>Written by the Skerrow pig wranglers.
Free to play, share and change.</source>
        <extracomment>About box; two lines, 289 px wide (11 px): keep the line break</extracomment>
        <translation>Escrito por los porqueros de Skerrow.
Libre para jugar, compartir y modificar.</translation>
    </message>
    <message>
        <source>Version %1 for %2</source>
        <extracomment>About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)</extracomment>
        <translation>Versión %1 para %2</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>About box button</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FrmHallFame</name>
    <message>
        <source>Here are the top five pig catchers:</source>
        <extracomment>Hall of Fame dialog, above the table; 305 px wide, two lines at most (11 px)</extracomment>
        <translation>Estos son los cinco mejores cazacerditos:</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name:</source>
        <extracomment>Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break</extracomment>
        <translation>¡Felicidades! Ha entrado en la tabla de récords.<byte value="xd"/>
Escriba su nombre:</translation>
    </message>
    <message>
        <source>Clear scores</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Hall of Fame button</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button</extracomment>
        <translation>¿Está seguro de que quiere borrar la tabla de récords?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog</extracomment>
        <translation>Salón de la fama de Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay</extracomment>
        <translation>Doble clic para volver a ver esta partida</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Level %1</source>
        <extracomment>Status strip, bottom left, 121 px wide (15 px). %1 is 1 to 10.</extracomment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Shown large (30 px bold, dark red) across the 320-pixel field when a round ends.</extracomment>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>by the Skerrow pig wranglers</source>
        <extracomment>Credit line on the title screen under the game&apos;s name (15 px italic), centred: it widens with its text and fits up to about 300 px.</extracomment>
        <translation>por los porqueros de Skerrow</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Play Game</source>
        <extracomment>Button on the title screen that starts a round. 129 px wide, 11 px bold.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The Play Game button after a round has ended. 129 px wide, 11 px bold.</extracomment>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Get Ready...</source>
        <extracomment>Banner across the top of the field when a round starts (16 px bold, 320 px wide).</extracomment>
        <translation>Prepárese...</translation>
    </message>
    <message>
        <source>SUPER BONUS PIG!</source>
        <extracomment>Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).</extracomment>
        <translation>¡CERDITO SUPERPREMIO!</translation>
    </message>
    <message>
        <source>Starting Level %1</source>
        <extracomment>Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.</extracomment>
        <translation>Comienza el nivel %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2</extracomment>
        <translation>Partida &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3; checked while a round is paused</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores</extracomment>
        <translation>Salón de la &amp;fama...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed</extracomment>
        <translation>Modo &amp;abuelita</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at</extracomment>
        <translation>&amp;Nivel inicial</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off</extracomment>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in. The quotes are part of the joke.</extracomment>
        <translation>«&amp;Tecla del jefe»</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key</extracomment>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key</extracomment>
        <translation>&amp;Mayús</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key</extracomment>
        <translation>Letra &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page</extracomment>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name</extracomment>
        <translation>&amp;Visitar %1</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box</extracomment>
        <translation>&amp;Acerca de Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round</extracomment>
        <translation>¿Está seguro de que quiere empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round</extracomment>
        <translation>Hay una partida en curso. ¿Está seguro de que quiere salir?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>Se ha configurado la tecla «%1» como «tecla del jefe». Cuando tenga que estar trabajando y su jefe entre en la habitación, pulse esta tecla y el juego se minimizará al instante.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet</extracomment>
        <translation>La tabla de récords todavía está vacía.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened</extracomment>
        <translation>Lo sentimos, no se ha podido abrir el navegador web.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off</extracomment>
        <translation>&amp;Vibración</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size</extracomment>
        <translation>Ta&amp;maño</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item, Alt+Return: the game fills the screen; checked while it does</extracomment>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot;</extracomment>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>It is %1 MB long; a replay is at most 4 MB.</source>
        <extracomment>Why a replay cannot be played; %1 is its size in MB</extracomment>
        <translation>Ocupa %1 MB; una repetición ocupa como mucho 4 MB.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>No es una repetición de Skerrow: no es texto.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: line 1 does not say so.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>No es una repetición de Skerrow: la línea 1 no lo dice.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are version numbers</extracomment>
        <translation>La hizo Skerrow %1, una versión más nueva que esta (%2).</translation>
    </message>
    <message>
        <source>It is cut short: it stops at line %1, before its end.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Está cortada: se detiene en la línea %1, antes de su final.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window</extracomment>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch</extracomment>
        <translation>Ver una &amp;repetición...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept</extracomment>
        <translation>Todavía no hay ninguna partida que ver: cada partida que juega se guarda hasta la siguiente.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the file dialog of Watch a Replay</extracomment>
        <translation>Ver una repetición</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; keep the patterns</extracomment>
        <translation>Repeticiones (*.sim);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; %1 is the file name, %2 why</extracomment>
        <translation>La repetición %1 no se puede reproducir.

%2</translation>
    </message>
    <message>
        <source>Replay ended: press any key to go back to the game</source>
        <extracomment>Status bar under the field when a replay has played to its end</extracomment>
        <translation>Repetición terminada: pulse una tecla para volver al juego</translation>
    </message>
    <message>
        <source>Replay paused: F3 goes on, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay is paused</extracomment>
        <translation>Repetición en pausa: F3 continúa, cualquier otra tecla vuelve al juego</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay plays</extracomment>
        <translation>Repetición: F3 pausa, cualquier otra tecla vuelve al juego</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>La línea %1 de su encabezado no se puede leer.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Se jugó con otras reglas (%1) que las de esta versión (%2): se jugaría como un juego distinto.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>No contiene ninguna partida.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Contiene más de una partida.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Su encabezado no indica la puntuación, el nivel y el jugador de su partida.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are scores</extracomment>
        <translation>Su encabezado no coincide con su partida: afirma %1 puntos y la partida da %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Su encabezado no coincide con su partida: afirma el nivel %1 y la partida termina en el nivel %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Su encabezado no coincide con su partida: nombra al jugador %1 y la partida da %2.</translation>
    </message>
</context>
</TS>
