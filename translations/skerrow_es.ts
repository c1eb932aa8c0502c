<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line; the terminal wraps it</extracomment>
        <translation>Skerrow 2: atrape a los cerditos paracaidistas con su embudo aspirador.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks</extracomment>
        <translation>
También se aceptan las opciones estándar de Qt, como -platform, -display, -style y -reverse.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option; the terminal wraps it</extracomment>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; the terminal wraps it. Keep the option&apos;s name</extracomment>
        <translation>--scale requiere un número entero del 1 al 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; the terminal wraps it. Keep the command</extracomment>
        <translation>Pruebe «skerrow --help» para más información.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it. N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Dibuja el juego N veces más grande (de 1 a 4) solo en esta ejecución.</translation>
    </message>
    <message>
        <source>
Keys (Options › Keys... changes them):
</source>
        <extracomment>skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it</extracomment>
        <translation>
Teclas (Opciones › Teclas... las cambia):
</translation>
    </message>
    <message>
        <source>A replay (.sim) to watch as the game starts.</source>
        <extracomment>skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument&apos;s name in the usage line</extracomment>
        <translation>Una repetición (.sim) que se ve al empezar el juego.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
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
        <extracomment>About box button, 97 px wide (11 px)</extracomment>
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
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button; wraps</extracomment>
        <translation>¿Está seguro de que quiere borrar la tabla de récords?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Salón de la fama de Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text</extracomment>
        <translation>Doble clic para volver a ver esta partida</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Puesto %1: vacío</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <extracomment>Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length</extracomment>
        <translation>Puesto %1: %2, %3 puntos</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <extracomment>Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Su nombre para el puesto %1</translation>
    </message>
    <message>
        <source>Place %1: score %2</source>
        <extracomment>Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length</extracomment>
        <translation>Puesto %1: %2 puntos</translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Move left</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s Pause</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s New Game</extracomment>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>That key cannot be used: choose another.</source>
        <extracomment>Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game</extracomment>
        <translation>Esa tecla no se puede usar: elija otra.</translation>
    </message>
    <message>
        <source>%1 is kept for the menus, buttons and help: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key&apos;s name.</extracomment>
        <translation>%1 está reservada para los menús, los botones y la ayuda: elija otra tecla.</translation>
    </message>
    <message>
        <source>%1 is the boss key: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name; the boss key is chosen in Options › &apos;Boss Key&apos;.</extracomment>
        <translation>%1 es la tecla del jefe: elija otra tecla.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name, %2 the action that has it (&quot;Move left&quot;, &quot;Pause&quot;, ...).</extracomment>
        <translation>%1 ya es la tecla de «%2»: elija otra tecla.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Click a button, then press the key you want for it.</source>
        <extracomment>Keys dialog, the first line (wraps, about 300 px)</extracomment>
        <translation>Haga clic en un botón y pulse después la tecla que desee para él.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Keys dialog&apos;s line that says why a key was refused; not shown, read aloud, any length</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text</extracomment>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>Keys dialog: a key&apos;s button while it waits for the new key (about 110 px)</extracomment>
        <translation>Pulse una tecla...</translation>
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
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2 unless the player chose another key; the menu widens with its text</extracomment>
        <translation>Partida &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores; the menu widens with its text</extracomment>
        <translation>Salón de la &amp;fama...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game; the menu widens with its text</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed; the menu widens with its text</extracomment>
        <translation>Modo &amp;abuelita</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text</extracomment>
        <translation>&amp;Nivel inicial</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off; the menu widens with its text</extracomment>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.</extracomment>
        <translation>«&amp;Tecla del jefe»</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key; the menu widens with its text</extracomment>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key; the menu widens with its text</extracomment>
        <translation>&amp;Mayús</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key; the menu widens with its text</extracomment>
        <translation>Letra &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key; the menu widens with its text</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page; the menu widens with its text</extracomment>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name. The menu widens with its text</extracomment>
        <translation>&amp;Visitar %1</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box; the menu widens with its text</extracomment>
        <translation>&amp;Acerca de Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round; wraps</extracomment>
        <translation>¿Está seguro de que quiere empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round; wraps</extracomment>
        <translation>Hay una partida en curso. ¿Está seguro de que quiere salir?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen; wraps. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>Se ha configurado la tecla «%1» como «tecla del jefe». Cuando tenga que estar trabajando y su jefe entre en la habitación, pulse esta tecla y el juego se minimizará al instante.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet; wraps</extracomment>
        <translation>La tabla de récords todavía está vacía.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened; wraps</extracomment>
        <translation>Lo sentimos, no se ha podido abrir el navegador web.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text</extracomment>
        <translation>&amp;Vibración</translation>
    </message>
    <message>
        <source>&amp;Reduce flashing</source>
        <extracomment>Options menu item (the menu widens with its text): the bomb&apos;s explosion glows once instead of flashing red and yellow, for players sensitive to flashing light</extracomment>
        <translation>&amp;Reducir destellos</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit. The menu widens with its text</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text</extracomment>
        <translation>Ta&amp;maño</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text</extracomment>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text</extracomment>
        <translation>Te&amp;clas...</translation>
    </message>
    <message>
        <source>Skerrow 2, title screen: Play Game starts a round</source>
        <extracomment>Read by a screen reader for the play field on the title screen; not shown, read aloud, any length</extracomment>
        <translation>Skerrow 2, pantalla de título: «Jugar» empieza una partida</translation>
    </message>
    <message>
        <source>Level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length</extracomment>
        <translation>Nivel %1, puntos %2, vidas %3</translation>
    </message>
    <message>
        <source>Paused: level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length</extracomment>
        <translation>En pausa: nivel %1, puntos %2, vidas %3</translation>
    </message>
    <message>
        <source>GAME OVER, score %1</source>
        <extracomment>Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length</extracomment>
        <translation>FIN DE LA PARTIDA, puntos %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <extracomment>Said by a screen reader when a paused round goes on; not shown, read aloud, any length</extracomment>
        <translation>La partida continúa</translation>
    </message>
    <message>
        <source>New round at level %1</source>
        <translation>Partida nueva en el nivel %1</translation>
    </message>
    <message>
        <source>Life lost, lives %1</source>
        <extracomment>Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length</extracomment>
        <translation>Vida perdida, quedan %1</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <extracomment>Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length</extracomment>
        <translation>Nivel %1 alcanzado</translation>
    </message>
</context>
<context>
    <name>HallClient</name>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <extracomment>Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after &quot;The world Hall of Fame cannot be reached.&quot; or in a status line; wraps</extracomment>
        <translation>No se entendió la respuesta del servidor.</translation>
    </message>
    <message>
        <source>No connection to the server (%1).</source>
        <extracomment>Why a request to the world Hall of Fame failed: no connection; %1 is Qt&apos;s reason (in the player&apos;s language where Qt has it); wraps</extracomment>
        <translation>No hay conexión con el servidor (%1).</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <extracomment>Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps</extracomment>
        <translation>El servidor respondió con el error %1.</translation>
    </message>
</context>
<context>
    <name>HallLink</name>
    <message>
        <source>The round&apos;s file could not be read or is too large.</source>
        <extracomment>Why a round in the outbox was not sent: its file could not be read or is too large; wraps</extracomment>
        <translation>No se pudo leer el archivo de la partida o es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>OnlineDialog</name>
    <message>
        <source>Online Hall of Fame</source>
        <extracomment>Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it</extracomment>
        <translation>Salón de la fama en línea</translation>
    </message>
    <message>
        <source>With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer&apos;s Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once.</source>
        <extracomment>Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide</extracomment>
        <translation>Con «Enviar mis partidas» marcado, el juego envía la repetición de cada partida que termine con puntos (contiene sus opciones y el Salón de la fama de este ordenador, como toda repetición), el nombre que usa en línea y un identificador de instalación aleatorio que acredita que el nombre es suyo. El servidor los guarda y muestra a todos su nombre, sus puntuaciones y sus repeticiones; no se envía nada más, y al desmarcar la casilla se detiene al instante todo uso de la red.</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <extracomment>Online Hall of Fame dialog, the label before the address field; the dialog widens with its text</extracomment>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>Server address</source>
        <extracomment>Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>&amp;Send my rounds</source>
        <extracomment>Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text</extracomment>
        <translation>&amp;Enviar mis partidas</translation>
    </message>
    <message>
        <source>Your &amp;name online:</source>
        <extracomment>Online Hall of Fame dialog, the label before the name field; the dialog widens with its text</extracomment>
        <translation>Su &amp;nombre en línea:</translation>
    </message>
    <message>
        <source>Your name online</source>
        <extracomment>Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Su nombre en línea</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Online Hall of Fame dialog&apos;s line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address to send your rounds.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps</extracomment>
        <translation>Escriba la dirección del servidor para enviar sus partidas.</translation>
    </message>
    <message>
        <source>Choose the name you go by online.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps</extracomment>
        <translation>Elija el nombre que usará en línea.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps</extracomment>
        <translation>Este nombre ya lo usa otro jugador; elija otro.</translation>
    </message>
    <message>
        <source>The server does not take this name: %1</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence</extracomment>
        <translation>El servidor no acepta este nombre: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps</extracomment>
        <translation>No se puede acceder al servidor, así que no se ha podido comprobar el nombre. Pulse Aceptar otra vez para guardarlo sin comprobar: el servidor lo comprobará con su primera partida.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <extracomment>Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps</extracomment>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Your choice could not be saved in %1.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file</extracomment>
        <translation>No se ha podido guardar su elección en %1.</translation>
    </message>
    <message>
        <source>&amp;Online Hall of Fame...</source>
        <extracomment>Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text</extracomment>
        <translation>Salón de la fama en &amp;línea...</translation>
    </message>
</context>
<context>
    <name>OnlineHall</name>
    <message>
        <source>World rank %1 in Granny Mode</source>
        <translation>Puesto mundial %1 en modo abuelita</translation>
    </message>
    <message>
        <source>World rank %1</source>
        <translation>Puesto mundial %1</translation>
    </message>
    <message>
        <source>The world Hall of Fame verified your round of %1 points.</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player&apos;s best; %1 is its score; one line at most: the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>El Salón de la fama mundial verificó su partida de %1 puntos.</translation>
    </message>
    <message>
        <source>The world Hall of Fame refused your round: %1</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server&apos;s own sentence (in English); wraps, the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>El Salón de la fama mundial rechazó su partida: %1</translation>
    </message>
    <message>
        <source>Choose a name.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when it is empty; wraps</extracomment>
        <translation>Elija un nombre.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps</extracomment>
        <translation>No se pudo escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <translation>Este nombre ya es de otro jugador; elija otro.</translation>
    </message>
</context>
<context>
    <name>OnlineSettings</name>
    <message>
        <source>The address must begin with https:// (http:// only for this computer, localhost).</source>
        <extracomment>Under the server&apos;s address in the Online Hall of Fame dialog when it cannot be used; wraps</extracomment>
        <translation>La dirección debe empezar por https:// (http:// solo para este equipo, localhost).</translation>
    </message>
    <message>
        <source>A name online cannot hold control characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nombre en línea no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A name online has at most 20 characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nombre en línea tiene como máximo 20 caracteres.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is the system&apos;s reason</extracomment>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>No es una repetición de Skerrow: no es texto.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers</extracomment>
        <translation>La hizo Skerrow %1, una versión más nueva que esta (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window; the menu widens with its text</extracomment>
        <translation>&amp;Ver la última partida</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text</extracomment>
        <translation>Ver una &amp;repetición...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept; wraps</extracomment>
        <translation>Todavía no hay ninguna partida que ver: cada partida que juega se guarda hasta la siguiente.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the desktop&apos;s file dialog of Watch a Replay, a window of 500 px or more: room to spare</extracomment>
        <translation>Ver una repetición</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns</extracomment>
        <translation>Repeticiones (*.sim);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; wraps. %1 is the file name, %2 why</extracomment>
        <translation>La repetición %1 no se puede reproducir.

%2</translation>
    </message>
    <message>
        <source>Replay over: press any key to go back</source>
        <extracomment>Status line in the menu bar&apos;s place when a replay has played to its end; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Repetición terminada: pulse una tecla</translation>
    </message>
    <message>
        <source>Replay paused: F3 resumes, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay is paused; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Repetición en pausa: F3 sigue, otra tecla sale</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay plays; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Repetición: F3 pausa, otra tecla la termina</translation>
    </message>
    <message>
        <source>It is %1 MB; a replay may be at most 4 MB.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is its size in MB</extracomment>
        <translation>Ocupa %1 MB; una repetición puede ocupar como mucho 4 MB.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.</source>
        <extracomment>Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language&apos;s quotes</extracomment>
        <translation>No es una repetición de Skerrow: su primera línea no es «# Skerrow 2 replay».</translation>
    </message>
    <message>
        <source>It is damaged: its version line does not hold a version number.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Está dañada: su línea de versión no contiene un número de versión.</translation>
    </message>
    <message>
        <source>It is incomplete: it stops at line %1.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Está incompleta: se interrumpe en la línea %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not a file.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps): a folder, a named pipe or a device was chosen</extracomment>
        <translation>No es una repetición de Skerrow: no es un archivo.</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>La línea %1 de su encabezado no se puede leer.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Se jugó con otras reglas (%1) que las de esta versión (%2): se jugaría como un juego distinto.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>No contiene ninguna partida.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Contiene más de una partida.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Su encabezado no indica la puntuación, el nivel y el jugador de su partida.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are scores</extracomment>
        <translation>Su encabezado no coincide con su partida: afirma %1 puntos y la partida da %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Su encabezado no coincide con su partida: afirma el nivel %1 y la partida termina en el nivel %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Su encabezado no coincide con su partida: nombra al jugador %1 y la partida da %2.</translation>
    </message>
</context>
<context>
    <name>WorldHallDialog</name>
    <message>
        <source>W&amp;orld Hall of Fame...</source>
        <extracomment>Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text</extracomment>
        <translation>Salón de la fama &amp;mundial...</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <translation>Modo &amp;abuelita</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>World Hall of Fame</source>
        <extracomment>Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons</extracomment>
        <translation>Salón de la fama mundial</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; places on the board; about 50 px</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; names online, about 200 px: takes the room the others leave</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>World Hall of Fame dialog: column of the rounds&apos; scores; about 80 px</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>World Hall of Fame dialog: column of the level each round ended at; about 50 px</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>World Hall of Fame dialog: column of the day each round arrived; about 90 px</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>World Hall of Fame dialog: the button that downloads the chosen row&apos;s round and plays it; about 100 px</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>The world Hall of Fame cannot be reached.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server does not answer; wraps</extracomment>
        <translation>No se puede conectar con el servidor del Salón de la fama mundial.</translation>
    </message>
    <message>
        <source>The world Hall of Fame sent an answer this game cannot read.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server&apos;s answer cannot be read; wraps</extracomment>
        <translation>El servidor del Salón de la fama mundial envió una respuesta que el juego no puede leer.</translation>
    </message>
    <message>
        <source>World Hall of Fame, %1</source>
        <extracomment>World Hall of Fame dialog: the table&apos;s name for a screen reader, not shown; %1 is the board, Normal or Granny Mode</extracomment>
        <translation>Salón de la fama mundial, %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the server is asked; wraps</extracomment>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>No rounds on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the board has no rounds; wraps</extracomment>
        <translation>Todavía no hay partidas en esta tabla.</translation>
    </message>
    <message>
        <source>Downloading the replay…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while a round&apos;s replay is downloaded; wraps</extracomment>
        <translation>Descargando la repetición…</translation>
    </message>
    <message>
        <source>Your best: rank %1 with %2 points.</source>
        <extracomment>World Hall of Fame dialog: the player&apos;s own best on the board shown; wraps. %1 is the rank, %2 the score</extracomment>
        <translation>Su mejor resultado: puesto %1 con %2 puntos.</translation>
    </message>
    <message>
        <source>You have no round on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the player has no verified round on the board shown; wraps</extracomment>
        <translation>Usted aún no tiene ninguna partida en esta tabla.</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3 points, level %4, %5</source>
        <extracomment>World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player&apos;s name, %3 the score, %4 the level, %5 the date</extracomment>
        <translation>Puesto %1: %2, %3 puntos, nivel %4, %5</translation>
    </message>
    <message>
        <source>The replay cannot be kept: %1</source>
        <extracomment>World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system&apos;s reason</extracomment>
        <translation>No se puede guardar la repetición: %1</translation>
    </message>
    <message>
        <source>Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them</extracomment>
        <translation>Participe primero: elija un servidor y marque «Enviar mis partidas» en Opciones, Salón de la fama en línea…</translation>
    </message>
</context>
</TS>
