<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line; the terminal wraps it</extracomment>
        <translation>Skerrow 2: Fallschirmschweine mit dem Saugtrichter fangen.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks</extracomment>
        <translation>
Die Standardoptionen von Qt wie -platform, -display, -style und -reverse werden ebenfalls akzeptiert.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option; the terminal wraps it</extracomment>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; the terminal wraps it. Keep the option&apos;s name</extracomment>
        <translation>--scale erwartet eine ganze Zahl von 1 bis 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; the terminal wraps it. Keep the command</extracomment>
        <translation>Mehr dazu mit „skerrow --help“.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it. N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Das Spiel nur für diesen Start N-mal so groß darstellen (1 bis 4).</translation>
    </message>
    <message>
        <source>
Keys (Options › Keys... changes them):
</source>
        <extracomment>skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it</extracomment>
        <translation>
Tasten (Optionen › Tasten... ändert sie):
</translation>
    </message>
    <message>
        <source>A replay (.sim) to watch as the game starts.</source>
        <extracomment>skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument&apos;s name in the usage line</extracomment>
        <translation>Eine Wiederholung (.sim), die beim Start des Spiels abgespielt wird.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Über Skerrow</translation>
    </message>
    <message>
        <source>Written by the Skerrow pig wranglers.
Free to play, share and change.</source>
        <extracomment>About box; two lines, 289 px wide (11 px): keep the line break</extracomment>
        <translation>Geschrieben von den Skerrow-Schweinebändigern.
Frei zum Spielen, Weitergeben und Verändern.</translation>
    </message>
    <message>
        <source>Version %1 for %2</source>
        <extracomment>About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)</extracomment>
        <translation>Version %1 für %2</translation>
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
        <translation>Hier sind die fünf besten Schweinefänger:</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name:</source>
        <extracomment>Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break</extracomment>
        <translation>Glückwunsch! Du hast es in die Bestenliste geschafft.<byte value="xd"/>
Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Clear scores</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button; wraps</extracomment>
        <translation>Möchtest du die Bestenliste wirklich leeren?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Skerrow-Bestenliste</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text</extracomment>
        <translation>Doppelklicken, um diese Runde noch einmal anzusehen</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <extracomment>Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length</extracomment>
        <translation>Platz %1: %2, %3 Punkte</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <extracomment>Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Dein Name für Platz %1</translation>
    </message>
    <message>
        <source>Place %1: score %2</source>
        <extracomment>Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length</extracomment>
        <translation>Platz %1: %2 Punkte</translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Move left</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s Pause</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s New Game</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>That key cannot be used: choose another.</source>
        <extracomment>Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game</extracomment>
        <translation>Diese Taste geht nicht: Wähle eine andere.</translation>
    </message>
    <message>
        <source>%1 is kept for the menus, buttons and help: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key&apos;s name.</extracomment>
        <translation>%1 ist für Menüs, Knöpfe und Hilfe reserviert: Wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is the boss key: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name; the boss key is chosen in Options › &apos;Boss Key&apos;.</extracomment>
        <translation>%1 ist die Chef-Taste: Wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name, %2 the action that has it (&quot;Move left&quot;, &quot;Pause&quot;, ...).</extracomment>
        <translation>%1 ist schon die Taste für „%2“: Wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Click a button, then press the key you want for it.</source>
        <extracomment>Keys dialog, the first line (wraps, about 300 px)</extracomment>
        <translation>Klicke auf einen Knopf und drücke dann die Taste, die du dafür willst.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Keys dialog&apos;s line that says why a key was refused; not shown, read aloud, any length</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text</extracomment>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>Keys dialog: a key&apos;s button while it waits for the new key (about 110 px)</extracomment>
        <translation>Taste drücken...</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Level %1</source>
        <extracomment>Status strip, bottom left, 121 px wide (15 px). %1 is 1 to 10.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Shown large (30 px bold, dark red) across the 320-pixel field when a round ends.</extracomment>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>by the Skerrow pig wranglers</source>
        <extracomment>Credit line on the title screen under the game&apos;s name (15 px italic), centred: it widens with its text and fits up to about 300 px.</extracomment>
        <translation>von den Skerrow-Schweinebändigern</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Play Game</source>
        <extracomment>Button on the title screen that starts a round. 129 px wide, 11 px bold.</extracomment>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The Play Game button after a round has ended. 129 px wide, 11 px bold.</extracomment>
        <translation>Noch mal spielen</translation>
    </message>
    <message>
        <source>Get Ready...</source>
        <extracomment>Banner across the top of the field when a round starts (16 px bold, 320 px wide).</extracomment>
        <translation>Achtung, fertig ...</translation>
    </message>
    <message>
        <source>SUPER BONUS PIG!</source>
        <extracomment>Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).</extracomment>
        <translation>SUPER-BONUS-SCHWEIN!</translation>
    </message>
    <message>
        <source>Starting Level %1</source>
        <extracomment>Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.</extracomment>
        <translation>Level %1 beginnt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2 unless the player chose another key; the menu widens with its text</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores; the menu widens with its text</extracomment>
        <translation>Bes&amp;tenliste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game; the menu widens with its text</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed; the menu widens with its text</extracomment>
        <translation>&amp;Oma-Modus</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text</extracomment>
        <translation>Start&amp;level</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off; the menu widens with its text</extracomment>
        <translation>&amp;Soundeffekte</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.</extracomment>
        <translation>„&amp;Chef-Taste“</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key; the menu widens with its text</extracomment>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key; the menu widens with its text</extracomment>
        <translation>&amp;Umschalt</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key; the menu widens with its text</extracomment>
        <translation>Buchstabe &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key; the menu widens with its text</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page; the menu widens with its text</extracomment>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name. The menu widens with its text</extracomment>
        <translation>%1 &amp;besuchen</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box; the menu widens with its text</extracomment>
        <translation>&amp;Über Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round; wraps</extracomment>
        <translation>Möchtest du wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round; wraps</extracomment>
        <translation>Möchtest du Skerrow wirklich beenden, obwohl noch eine Runde läuft?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen; wraps. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>Ab jetzt ist „%1“ deine „Chef-Taste“. Wenn du eigentlich arbeiten solltest und dein Chef ins Zimmer kommt, drücke einfach diese Taste, und das Spiel wird blitzschnell minimiert.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet; wraps</extracomment>
        <translation>Die Bestenliste ist noch leer.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened; wraps</extracomment>
        <translation>Der Webbrowser konnte leider nicht gestartet werden.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text</extracomment>
        <translation>Vi&amp;bration</translation>
    </message>
    <message>
        <source>&amp;Reduce flashing</source>
        <extracomment>Options menu item (the menu widens with its text): the bomb&apos;s explosion glows once instead of flashing red and yellow, for players sensitive to flashing light</extracomment>
        <translation>Blitzeffekte &amp;reduzieren</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit. The menu widens with its text</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text</extracomment>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text</extracomment>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>Skerrow 2, title screen: Play Game starts a round</source>
        <extracomment>Read by a screen reader for the play field on the title screen; not shown, read aloud, any length</extracomment>
        <translation>Skerrow 2, Startbildschirm: „Spiel starten“ startet eine Runde</translation>
    </message>
    <message>
        <source>Level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length</extracomment>
        <translation>Level %1, Punkte %2, Leben %3</translation>
    </message>
    <message>
        <source>Paused: level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length</extracomment>
        <translation>Pausiert: Level %1, Punkte %2, Leben %3</translation>
    </message>
    <message>
        <source>GAME OVER, score %1</source>
        <extracomment>Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length</extracomment>
        <translation>SPIEL VORBEI, Punkte %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <extracomment>Said by a screen reader when a paused round goes on; not shown, read aloud, any length</extracomment>
        <translation>Weiter geht’s</translation>
    </message>
    <message>
        <source>New round at level %1</source>
        <translation>Neue Runde ab Level %1</translation>
    </message>
    <message>
        <source>Life lost, lives %1</source>
        <extracomment>Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length</extracomment>
        <translation>Leben verloren, noch %1</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <extracomment>Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length</extracomment>
        <translation>Level %1 erreicht</translation>
    </message>
</context>
<context>
    <name>HallClient</name>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <extracomment>Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after &quot;The world Hall of Fame cannot be reached.&quot; or in a status line; wraps</extracomment>
        <translation>Die Antwort des Servers war nicht verständlich.</translation>
    </message>
    <message>
        <source>No connection to the server (%1).</source>
        <extracomment>Why a request to the world Hall of Fame failed: no connection; %1 is Qt&apos;s reason (in the player&apos;s language where Qt has it); wraps</extracomment>
        <translation>Keine Verbindung zum Server (%1).</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <extracomment>Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps</extracomment>
        <translation>Der Server hat mit Fehler %1 geantwortet.</translation>
    </message>
</context>
<context>
    <name>HallLink</name>
    <message>
        <source>The round&apos;s file could not be read or is too large.</source>
        <extracomment>Why a round in the outbox was not sent: its file could not be read or is too large; wraps</extracomment>
        <translation>Die Datei der Runde ließ sich nicht lesen oder ist zu groß.</translation>
    </message>
</context>
<context>
    <name>OnlineDialog</name>
    <message>
        <source>Online Hall of Fame</source>
        <extracomment>Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it</extracomment>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer&apos;s Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once.</source>
        <extracomment>Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide</extracomment>
        <translation>Ist „Meine Runden senden“ angehakt, sendet das Spiel die Wiederholung jeder Runde, die du mit Punkten beendest (sie enthält deine Optionen und die Bestenliste dieses Computers, wie jede Wiederholung), den Namen, unter dem du online spielst, und eine zufällige Installationskennung, die den Namen als deinen ausweist. Der Server behält sie und zeigt allen deinen Namen, deine Punkte und Wiederholungen; sonst wird nichts gesendet, und ohne den Haken endet jede Nutzung des Netzwerks sofort.</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <extracomment>Online Hall of Fame dialog, the label before the address field; the dialog widens with its text</extracomment>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>Server address</source>
        <extracomment>Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&amp;Send my rounds</source>
        <extracomment>Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text</extracomment>
        <translation>Meine Runden &amp;senden</translation>
    </message>
    <message>
        <source>Your &amp;name online:</source>
        <extracomment>Online Hall of Fame dialog, the label before the name field; the dialog widens with its text</extracomment>
        <translation>Dein &amp;Name online:</translation>
    </message>
    <message>
        <source>Your name online</source>
        <extracomment>Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Dein Name online</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Online Hall of Fame dialog&apos;s line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address to send your rounds.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps</extracomment>
        <translation>Gib die Adresse des Servers ein, um deine Runden zu senden.</translation>
    </message>
    <message>
        <source>Choose the name you go by online.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps</extracomment>
        <translation>Wähle den Namen, unter dem du online spielst.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps</extracomment>
        <translation>Diesen Namen hat schon ein anderer Spieler; wähle einen anderen.</translation>
    </message>
    <message>
        <source>The server does not take this name: %1</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence</extracomment>
        <translation>Der Server nimmt diesen Namen nicht an: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps</extracomment>
        <translation>Der Server ist nicht erreichbar, daher wurde der Name nicht geprüft. Drück noch einmal OK, um ihn ungeprüft zu behalten: Der Server prüft ihn mit deiner ersten Runde.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <extracomment>Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps</extracomment>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Your choice could not be saved in %1.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file</extracomment>
        <translation>Deine Wahl konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Online Hall of Fame...</source>
        <extracomment>Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text</extracomment>
        <translation>Onl&amp;ine-Bestenliste...</translation>
    </message>
</context>
<context>
    <name>OnlineHall</name>
    <message>
        <source>World rank %1 in Granny Mode</source>
        <translation>Weltweit Platz %1 im Oma-Modus</translation>
    </message>
    <message>
        <source>World rank %1</source>
        <translation>Weltweit Platz %1</translation>
    </message>
    <message>
        <source>The world Hall of Fame verified your round of %1 points.</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player&apos;s best; %1 is its score; one line at most: the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>Die Weltbestenliste hat deine Runde mit %1 Punkten geprüft.</translation>
    </message>
    <message>
        <source>The world Hall of Fame refused your round: %1</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server&apos;s own sentence (in English); wraps, the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>Die Weltbestenliste hat deine Runde abgelehnt: %1</translation>
    </message>
    <message>
        <source>Choose a name.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when it is empty; wraps</extracomment>
        <translation>Wähle einen Namen.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps</extracomment>
        <translation>Die Einstellungsdatei ließ sich nicht schreiben.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <translation>Diesen Namen hat schon ein anderer Spieler; wähle einen anderen.</translation>
    </message>
</context>
<context>
    <name>OnlineSettings</name>
    <message>
        <source>The address must begin with https:// (http:// only for this computer, localhost).</source>
        <extracomment>Under the server&apos;s address in the Online Hall of Fame dialog when it cannot be used; wraps</extracomment>
        <translation>Die Adresse muss mit https:// beginnen (http:// nur für diesen Computer, localhost).</translation>
    </message>
    <message>
        <source>A name online cannot hold control characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Ein Name online darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A name online has at most 20 characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Ein Name online hat höchstens 20 Zeichen.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is the system&apos;s reason</extracomment>
        <translation>Sie lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Sie ist keine Skerrow-Wiederholung: Die Datei ist kein Text.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers</extracomment>
        <translation>Sie stammt von Skerrow %1, einer neueren Version als dieser (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window; the menu widens with its text</extracomment>
        <translation>&amp;Letzte Runde ansehen</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text</extracomment>
        <translation>&amp;Wiederholung ansehen...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept; wraps</extracomment>
        <translation>Es gibt noch keine Runde zum Ansehen: Jede Runde, die du spielst, bleibt bis zur nächsten erhalten.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the desktop&apos;s file dialog of Watch a Replay, a window of 500 px or more: room to spare</extracomment>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns</extracomment>
        <translation>Wiederholungen (*.sim);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; wraps. %1 is the file name, %2 why</extracomment>
        <translation>Die Wiederholung %1 lässt sich nicht abspielen.

%2</translation>
    </message>
    <message>
        <source>Replay over: press any key to go back</source>
        <extracomment>Status line in the menu bar&apos;s place when a replay has played to its end; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Wiederholung zu Ende: Eine Taste führt zurück</translation>
    </message>
    <message>
        <source>Replay paused: F3 resumes, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay is paused; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Angehalten: F3 setzt fort, andere Taste beendet</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay plays; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Wiederholung: F3 hält an, andere Taste beendet</translation>
    </message>
    <message>
        <source>It is %1 MB; a replay may be at most 4 MB.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is its size in MB</extracomment>
        <translation>Sie ist %1 MB groß; eine Wiederholung darf höchstens 4 MB groß sein.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.</source>
        <extracomment>Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language&apos;s quotes</extracomment>
        <translation>Sie ist keine Skerrow-Wiederholung: Die erste Zeile lautet nicht „# Skerrow 2 replay“.</translation>
    </message>
    <message>
        <source>It is damaged: its version line does not hold a version number.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Sie ist beschädigt: Die Versionszeile enthält keine Versionsnummer.</translation>
    </message>
    <message>
        <source>It is incomplete: it stops at line %1.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Sie ist unvollständig und bricht in Zeile %1 ab.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not a file.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps): a folder, a named pipe or a device was chosen</extracomment>
        <translation>Sie ist keine Skerrow-Wiederholung: Sie ist keine Datei.</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Zeile %1 ihrer Kopfzeilen lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Sie wurde nach anderen Regeln (%1) gespielt als denen dieser Version (%2): Sie liefe als ein anderes Spiel.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Sie enthält keine Runde.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Sie enthält mehr als eine Runde.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Ihre Kopfzeilen nennen Punktzahl, Level und Spieler ihrer Runde nicht.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are scores</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen %1 Punkte, die Runde ergibt %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen Level %1, die Runde endet in Level %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen den Spieler %1, die Runde ergibt %2.</translation>
    </message>
</context>
<context>
    <name>WorldHallDialog</name>
    <message>
        <source>W&amp;orld Hall of Fame...</source>
        <extracomment>Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text</extracomment>
        <translation>W&amp;eltbestenliste...</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <translation>&amp;Oma-Modus</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>World Hall of Fame</source>
        <extracomment>Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons</extracomment>
        <translation>Weltbestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; places on the board; about 50 px</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; names online, about 200 px: takes the room the others leave</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>World Hall of Fame dialog: column of the rounds&apos; scores; about 80 px</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>World Hall of Fame dialog: column of the level each round ended at; about 50 px</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>World Hall of Fame dialog: column of the day each round arrived; about 90 px</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>World Hall of Fame dialog: the button that downloads the chosen row&apos;s round and plays it; about 100 px</extracomment>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>The world Hall of Fame cannot be reached.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server does not answer; wraps</extracomment>
        <translation>Die Weltbestenliste ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The world Hall of Fame sent an answer this game cannot read.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server&apos;s answer cannot be read; wraps</extracomment>
        <translation>Der Server der Weltbestenliste hat eine Antwort geschickt, die das Spiel nicht lesen kann.</translation>
    </message>
    <message>
        <source>World Hall of Fame, %1</source>
        <extracomment>World Hall of Fame dialog: the table&apos;s name for a screen reader, not shown; %1 is the board, Normal or Granny Mode</extracomment>
        <translation>Weltbestenliste, %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the server is asked; wraps</extracomment>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>No rounds on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the board has no rounds; wraps</extracomment>
        <translation>Auf dieser Liste gibt es noch keine Runden.</translation>
    </message>
    <message>
        <source>Downloading the replay…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while a round&apos;s replay is downloaded; wraps</extracomment>
        <translation>Wiederholung wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Your best: rank %1 with %2 points.</source>
        <extracomment>World Hall of Fame dialog: the player&apos;s own best on the board shown; wraps. %1 is the rank, %2 the score</extracomment>
        <translation>Dein Bestes: Platz %1 mit %2 Punkten.</translation>
    </message>
    <message>
        <source>You have no round on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the player has no verified round on the board shown; wraps</extracomment>
        <translation>Du hast auf dieser Liste noch keine Runde.</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3 points, level %4, %5</source>
        <extracomment>World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player&apos;s name, %3 the score, %4 the level, %5 the date</extracomment>
        <translation>Platz %1: %2, %3 Punkte, Level %4, %5</translation>
    </message>
    <message>
        <source>The replay cannot be kept: %1</source>
        <extracomment>World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system&apos;s reason</extracomment>
        <translation>Die Wiederholung kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them</extracomment>
        <translation>Nimm zuerst teil: Wähle unter Optionen, Online-Bestenliste… einen Server und kreuze „Meine Runden senden“ an.</translation>
    </message>
</context>
</TS>
