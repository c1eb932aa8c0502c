<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line; the terminal wraps it</extracomment>
        <translation>Skerrow 2: acchiappa i maialini paracadutisti con il tuo imbuto aspiratore.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks</extracomment>
        <translation>
Sono accettate anche le opzioni standard di Qt, come -platform, -display, -style e -reverse.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option; the terminal wraps it</extracomment>
        <translation>Argomento non previsto: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; the terminal wraps it. Keep the option&apos;s name</extracomment>
        <translation>--scale richiede un numero intero da 1 a 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; the terminal wraps it. Keep the command</extracomment>
        <translation>Prova “skerrow --help” per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it. N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Disegna il gioco N volte più grande (da 1 a 4) solo per questa volta.</translation>
    </message>
    <message>
        <source>
Keys (Options › Keys... changes them):
</source>
        <extracomment>skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it</extracomment>
        <translation>
Tasti (Opzioni › Tasti... li cambia):
</translation>
    </message>
    <message>
        <source>A replay (.sim) to watch as the game starts.</source>
        <extracomment>skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument&apos;s name in the usage line</extracomment>
        <translation>Un replay (.sim) da guardare all’avvio del gioco.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Informazioni su Skerrow</translation>
    </message>
    <message>
        <source>Written by the Skerrow pig wranglers.
Free to play, share and change.</source>
        <extracomment>About box; two lines, 289 px wide (11 px): keep the line break</extracomment>
        <translation>Scritto dai domatori di maialini di Skerrow.
Puoi giocarci, condividerlo e modificarlo liberamente.</translation>
    </message>
    <message>
        <source>Version %1 for %2</source>
        <extracomment>About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)</extracomment>
        <translation>Versione %1 per %2</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>About box button, 97 px wide (11 px)</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmHallFame</name>
    <message>
        <source>Here are the top five pig catchers:</source>
        <extracomment>Hall of Fame dialog, above the table; 305 px wide, two lines at most (11 px)</extracomment>
        <translation>Ecco i cinque migliori acchiappamaialini:</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name:</source>
        <extracomment>Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break</extracomment>
        <translation>Complimenti! Il tuo punteggio è tra i migliori.<byte value="xd"/>
Scrivi il tuo nome:</translation>
    </message>
    <message>
        <source>Clear scores</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button; wraps</extracomment>
        <translation>Vuoi davvero azzerare la tabella dei punteggi migliori?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Punteggi migliori di Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text</extracomment>
        <translation>Doppio clic per rivedere questa partita</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Posto %1: vuoto</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <extracomment>Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length</extracomment>
        <translation>Posto %1: %2, %3 punti</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <extracomment>Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Il tuo nome per il posto %1</translation>
    </message>
    <message>
        <source>Place %1: score %2</source>
        <extracomment>Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length</extracomment>
        <translation>Posto %1: %2 punti</translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Move left</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s Pause</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s New Game</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>That key cannot be used: choose another.</source>
        <extracomment>Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game</extracomment>
        <translation>Quel tasto non si può usare: scegline un altro.</translation>
    </message>
    <message>
        <source>%1 is kept for the menus, buttons and help: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key&apos;s name.</extracomment>
        <translation>%1 è riservato a menu, pulsanti e guida: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>%1 is the boss key: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name; the boss key is chosen in Options › &apos;Boss Key&apos;.</extracomment>
        <translation>%1 è il tasto del capo: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name, %2 the action that has it (&quot;Move left&quot;, &quot;Pause&quot;, ...).</extracomment>
        <translation>%1 è già il tasto per “%2”: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it</extracomment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Click a button, then press the key you want for it.</source>
        <extracomment>Keys dialog, the first line (wraps, about 300 px)</extracomment>
        <translation>Fai clic su un pulsante, poi premi il tasto che vuoi assegnargli.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Keys dialog&apos;s line that says why a key was refused; not shown, read aloud, any length</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text</extracomment>
        <translation>&amp;Ripristina predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>Keys dialog: a key&apos;s button while it waits for the new key (about 110 px)</extracomment>
        <translation>Premi un tasto...</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Level %1</source>
        <extracomment>Status strip, bottom left, 121 px wide (15 px). %1 is 1 to 10.</extracomment>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Shown large (30 px bold, dark red) across the 320-pixel field when a round ends.</extracomment>
        <translation>FINE PARTITA</translation>
    </message>
    <message>
        <source>by the Skerrow pig wranglers</source>
        <extracomment>Credit line on the title screen under the game&apos;s name (15 px italic), centred: it widens with its text and fits up to about 300 px.</extracomment>
        <translation>dei domatori di maialini di Skerrow</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Play Game</source>
        <extracomment>Button on the title screen that starts a round. 129 px wide, 11 px bold.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The Play Game button after a round has ended. 129 px wide, 11 px bold.</extracomment>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Get Ready...</source>
        <extracomment>Banner across the top of the field when a round starts (16 px bold, 320 px wide).</extracomment>
        <translation>Preparati...</translation>
    </message>
    <message>
        <source>SUPER BONUS PIG!</source>
        <extracomment>Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).</extracomment>
        <translation>MAIALINO SUPERBONUS!</translation>
    </message>
    <message>
        <source>Starting Level %1</source>
        <extracomment>Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.</extracomment>
        <translation>Inizia il livello %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2 unless the player chose another key; the menu widens with its text</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores; the menu widens with its text</extracomment>
        <translation>Punteggi &amp;migliori...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game; the menu widens with its text</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed; the menu widens with its text</extracomment>
        <translation>&amp;Modalità nonnina</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text</extracomment>
        <translation>&amp;Livello iniziale</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off; the menu widens with its text</extracomment>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.</extracomment>
        <translation>“&amp;Tasto del capo”</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key; the menu widens with its text</extracomment>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key; the menu widens with its text</extracomment>
        <translation>&amp;Maiusc</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key; the menu widens with its text</extracomment>
        <translation>Lettera &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key; the menu widens with its text</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page; the menu widens with its text</extracomment>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name. The menu widens with its text</extracomment>
        <translation>&amp;Visita %1</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box; the menu widens with its text</extracomment>
        <translation>&amp;Informazioni su Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round; wraps</extracomment>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round; wraps</extracomment>
        <translation>Vuoi davvero uscire con una partita in corso?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen; wraps. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>Ora il tasto “%1” è il tuo “tasto del capo”. Quando dovresti lavorare e il capo entra nella stanza, ti basta premere questo tasto e il gioco verrà subito minimizzato.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet; wraps</extracomment>
        <translation>Per ora la tabella dei punteggi migliori è vuota.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened; wraps</extracomment>
        <translation>Spiacenti, non è stato possibile aprire il browser web.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text</extracomment>
        <translation>&amp;Vibrazione</translation>
    </message>
    <message>
        <source>&amp;Reduce flashing</source>
        <extracomment>Options menu item (the menu widens with its text): the bomb&apos;s explosion glows once instead of flashing red and yellow, for players sensitive to flashing light</extracomment>
        <translation>&amp;Riduzione dei lampeggi</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit. The menu widens with its text</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text</extracomment>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text</extracomment>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text</extracomment>
        <translation>T&amp;asti...</translation>
    </message>
    <message>
        <source>Skerrow 2, title screen: Play Game starts a round</source>
        <extracomment>Read by a screen reader for the play field on the title screen; not shown, read aloud, any length</extracomment>
        <translation>Skerrow 2, schermata iniziale: “Gioca” avvia una partita</translation>
    </message>
    <message>
        <source>Level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length</extracomment>
        <translation>Livello %1, punti %2, vite %3</translation>
    </message>
    <message>
        <source>Paused: level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length</extracomment>
        <translation>In pausa: livello %1, punti %2, vite %3</translation>
    </message>
    <message>
        <source>GAME OVER, score %1</source>
        <extracomment>Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length</extracomment>
        <translation>FINE PARTITA, punti %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <extracomment>Said by a screen reader when a paused round goes on; not shown, read aloud, any length</extracomment>
        <translation>Si riparte</translation>
    </message>
    <message>
        <source>New round at level %1</source>
        <translation>Nuova partita al livello %1</translation>
    </message>
    <message>
        <source>Life lost, lives %1</source>
        <extracomment>Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length</extracomment>
        <translation>Vita persa, ne restano %1</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <extracomment>Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length</extracomment>
        <translation>Livello %1 raggiunto</translation>
    </message>
</context>
<context>
    <name>HallClient</name>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <extracomment>Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after &quot;The world Hall of Fame cannot be reached.&quot; or in a status line; wraps</extracomment>
        <translation>La risposta del server non è stata compresa.</translation>
    </message>
    <message>
        <source>No connection to the server (%1).</source>
        <extracomment>Why a request to the world Hall of Fame failed: no connection; %1 is Qt&apos;s reason (in the player&apos;s language where Qt has it); wraps</extracomment>
        <translation>Nessuna connessione al server (%1).</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <extracomment>Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps</extracomment>
        <translation>Il server ha risposto con l’errore %1.</translation>
    </message>
</context>
<context>
    <name>HallLink</name>
    <message>
        <source>The round&apos;s file could not be read or is too large.</source>
        <extracomment>Why a round in the outbox was not sent: its file could not be read or is too large; wraps</extracomment>
        <translation>Il file della partita non si può leggere o è troppo grande.</translation>
    </message>
</context>
<context>
    <name>OnlineDialog</name>
    <message>
        <source>Online Hall of Fame</source>
        <extracomment>Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it</extracomment>
        <translation>Punteggi migliori online</translation>
    </message>
    <message>
        <source>With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer&apos;s Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once.</source>
        <extracomment>Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide</extracomment>
        <translation>Con “Invia le mie partite” spuntato, il gioco invia il replay di ogni partita che concludi con dei punti (contiene le tue opzioni e i punteggi migliori di questo computer, come ogni replay), il nome che usi online e un codice di installazione casuale che attesta che il nome è tuo. Il server li conserva e mostra a tutti il tuo nome, i tuoi punteggi e i tuoi replay; non viene inviato nient’altro, e togliendo la spunta ogni uso della rete si ferma subito.</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <extracomment>Online Hall of Fame dialog, the label before the address field; the dialog widens with its text</extracomment>
        <translation>&amp;Indirizzo del server:</translation>
    </message>
    <message>
        <source>Server address</source>
        <extracomment>Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>&amp;Send my rounds</source>
        <extracomment>Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text</extracomment>
        <translation>In&amp;via le mie partite</translation>
    </message>
    <message>
        <source>Your &amp;name online:</source>
        <extracomment>Online Hall of Fame dialog, the label before the name field; the dialog widens with its text</extracomment>
        <translation>Il tuo &amp;nome online:</translation>
    </message>
    <message>
        <source>Your name online</source>
        <extracomment>Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Il tuo nome online</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Online Hall of Fame dialog&apos;s line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address to send your rounds.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps</extracomment>
        <translation>Inserisci l’indirizzo del server per inviare le tue partite.</translation>
    </message>
    <message>
        <source>Choose the name you go by online.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps</extracomment>
        <translation>Scegli il nome che userai online.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps</extracomment>
        <translation>Questo nome è già di un altro giocatore; scegline un altro.</translation>
    </message>
    <message>
        <source>The server does not take this name: %1</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence</extracomment>
        <translation>Il server non accetta questo nome: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps</extracomment>
        <translation>Il server non è raggiungibile, quindi il nome non è stato verificato. Premi di nuovo OK per tenerlo senza verifica: il server lo verificherà con la tua prima partita.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <extracomment>Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps</extracomment>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Your choice could not be saved in %1.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file</extracomment>
        <translation>Non è stato possibile salvare la tua scelta in %1.</translation>
    </message>
    <message>
        <source>&amp;Online Hall of Fame...</source>
        <extracomment>Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text</extracomment>
        <translation>Punteggi migliori &amp;online...</translation>
    </message>
</context>
<context>
    <name>OnlineHall</name>
    <message>
        <source>World rank %1 in Granny Mode</source>
        <translation>Posizione mondiale %1 in modalità nonnina</translation>
    </message>
    <message>
        <source>World rank %1</source>
        <translation>Posizione mondiale %1</translation>
    </message>
    <message>
        <source>The world Hall of Fame verified your round of %1 points.</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player&apos;s best; %1 is its score; one line at most: the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>I punteggi migliori mondiali hanno verificato la tua partita da %1 punti.</translation>
    </message>
    <message>
        <source>The world Hall of Fame refused your round: %1</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server&apos;s own sentence (in English); wraps, the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>I punteggi migliori mondiali hanno rifiutato la tua partita: %1</translation>
    </message>
    <message>
        <source>Choose a name.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when it is empty; wraps</extracomment>
        <translation>Scegli un nome.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps</extracomment>
        <translation>Il file delle impostazioni non si può scrivere.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <translation>Questo nome è già di un altro giocatore; scegline un altro.</translation>
    </message>
</context>
<context>
    <name>OnlineSettings</name>
    <message>
        <source>The address must begin with https:// (http:// only for this computer, localhost).</source>
        <extracomment>Under the server&apos;s address in the Online Hall of Fame dialog when it cannot be used; wraps</extracomment>
        <translation>L’indirizzo deve iniziare con https:// (http:// solo per questo computer, localhost).</translation>
    </message>
    <message>
        <source>A name online cannot hold control characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nome online non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A name online has at most 20 characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nome online ha al massimo 20 caratteri.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is the system&apos;s reason</extracomment>
        <translation>Non si riesce a leggerlo: %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Non è un replay di Skerrow: non è testo.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers</extracomment>
        <translation>È stato creato da Skerrow %1, una versione più recente di questa (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window; the menu widens with its text</extracomment>
        <translation>&amp;Rivedi l’ultima partita</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text</extracomment>
        <translation>&amp;Guarda un replay...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept; wraps</extracomment>
        <translation>Non c’è ancora nessuna partita da rivedere: ogni partita che giochi viene conservata fino alla successiva.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the desktop&apos;s file dialog of Watch a Replay, a window of 500 px or more: room to spare</extracomment>
        <translation>Guarda un replay</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns</extracomment>
        <translation>Replay (*.sim);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; wraps. %1 is the file name, %2 why</extracomment>
        <translation>Il replay %1 non si può riprodurre.

%2</translation>
    </message>
    <message>
        <source>Replay over: press any key to go back</source>
        <extracomment>Status line in the menu bar&apos;s place when a replay has played to its end; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Replay finito: premi un tasto per tornare</translation>
    </message>
    <message>
        <source>Replay paused: F3 resumes, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay is paused; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Replay in pausa: F3 riprende, altri tasti escono</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay plays; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Replay: F3 mette in pausa, altri tasti escono</translation>
    </message>
    <message>
        <source>It is %1 MB; a replay may be at most 4 MB.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is its size in MB</extracomment>
        <translation>Pesa %1 MB; un replay può pesare al massimo 4 MB.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.</source>
        <extracomment>Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language&apos;s quotes</extracomment>
        <translation>Non è un replay di Skerrow: la sua prima riga non è “# Skerrow 2 replay”.</translation>
    </message>
    <message>
        <source>It is damaged: its version line does not hold a version number.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>È danneggiato: la riga della versione non contiene un numero di versione.</translation>
    </message>
    <message>
        <source>It is incomplete: it stops at line %1.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>È incompleto: si interrompe alla riga %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not a file.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps): a folder, a named pipe or a device was chosen</extracomment>
        <translation>Non è un replay di Skerrow: non è un file.</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>La riga %1 della sua intestazione non si può leggere.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>È stato giocato con regole diverse (%1) da quelle di questa versione (%2): si giocherebbe come un altro gioco.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Non contiene nessuna partita.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Contiene più di una partita.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>La sua intestazione non dice punteggio, livello e giocatore della sua partita.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are scores</extracomment>
        <translation>La sua intestazione non corrisponde alla sua partita: dichiara %1 punti, la partita ne dà %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)</extracomment>
        <translation>La sua intestazione non corrisponde alla sua partita: dichiara il livello %1, la partita finisce al livello %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>La sua intestazione non corrisponde alla sua partita: nomina il giocatore %1, la partita dà %2.</translation>
    </message>
</context>
<context>
    <name>WorldHallDialog</name>
    <message>
        <source>W&amp;orld Hall of Fame...</source>
        <extracomment>Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text</extracomment>
        <translation>Punteggi migliori m&amp;ondiali...</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <translation>&amp;Modalità nonnina</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>World Hall of Fame</source>
        <extracomment>Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons</extracomment>
        <translation>Punteggi migliori mondiali</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; places on the board; about 50 px</extracomment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; names online, about 200 px: takes the room the others leave</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>World Hall of Fame dialog: column of the rounds&apos; scores; about 80 px</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>World Hall of Fame dialog: column of the level each round ended at; about 50 px</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>World Hall of Fame dialog: column of the day each round arrived; about 90 px</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>World Hall of Fame dialog: the button that downloads the chosen row&apos;s round and plays it; about 100 px</extracomment>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>The world Hall of Fame cannot be reached.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server does not answer; wraps</extracomment>
        <translation>Il server dei punteggi migliori mondiali non è raggiungibile.</translation>
    </message>
    <message>
        <source>The world Hall of Fame sent an answer this game cannot read.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server&apos;s answer cannot be read; wraps</extracomment>
        <translation>Il server dei punteggi migliori mondiali ha inviato una risposta che il gioco non sa leggere.</translation>
    </message>
    <message>
        <source>World Hall of Fame, %1</source>
        <extracomment>World Hall of Fame dialog: the table&apos;s name for a screen reader, not shown; %1 is the board, Normal or Granny Mode</extracomment>
        <translation>Punteggi migliori mondiali, %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the server is asked; wraps</extracomment>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>No rounds on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the board has no rounds; wraps</extracomment>
        <translation>Ancora nessuna partita in questa classifica.</translation>
    </message>
    <message>
        <source>Downloading the replay…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while a round&apos;s replay is downloaded; wraps</extracomment>
        <translation>Scaricamento del replay…</translation>
    </message>
    <message>
        <source>Your best: rank %1 with %2 points.</source>
        <extracomment>World Hall of Fame dialog: the player&apos;s own best on the board shown; wraps. %1 is the rank, %2 the score</extracomment>
        <translation>Il tuo migliore: posizione %1 con %2 punti.</translation>
    </message>
    <message>
        <source>You have no round on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the player has no verified round on the board shown; wraps</extracomment>
        <translation>Non hai ancora nessuna partita in questa classifica.</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3 points, level %4, %5</source>
        <extracomment>World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player&apos;s name, %3 the score, %4 the level, %5 the date</extracomment>
        <translation>Posizione %1: %2, %3 punti, livello %4, %5</translation>
    </message>
    <message>
        <source>The replay cannot be kept: %1</source>
        <extracomment>World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system&apos;s reason</extracomment>
        <translation>Impossibile salvare il replay: %1</translation>
    </message>
    <message>
        <source>Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them</extracomment>
        <translation>Prima partecipa: scegli un server e spunta “Invia le mie partite” in Opzioni, Punteggi migliori online…</translation>
    </message>
</context>
</TS>
