<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line</extracomment>
        <translation>Skerrow 2: Fallschirmschweine mit dem Saugtrichter fangen.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; keep the option names and the line breaks</extracomment>
        <translation>
Die Standardoptionen von Qt wie -platform, -display, -style und -reverse werden ebenfalls akzeptiert.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option</extracomment>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; keep the option&apos;s name</extracomment>
        <translation>--scale erwartet eine ganze Zahl von 1 bis 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; keep the command</extracomment>
        <translation>Mehr dazu mit „skerrow --help“.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help; N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Das Spiel nur für diesen Start N-mal so groß darstellen (1 bis 4).</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box</extracomment>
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
        <extracomment>About box button</extracomment>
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
        <extracomment>Hall of Fame button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button</extracomment>
        <translation>Möchtest du die Bestenliste wirklich leeren?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog</extracomment>
        <translation>Skerrow-Bestenliste</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay</extracomment>
        <translation>Doppelklicken, um diese Runde noch einmal anzusehen</translation>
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
        <extracomment>Menu</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3; checked while a round is paused</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores</extracomment>
        <translation>Bes&amp;tenliste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed</extracomment>
        <translation>&amp;Oma-Modus</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at</extracomment>
        <translation>Start&amp;level</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off</extracomment>
        <translation>&amp;Soundeffekte</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in. The quotes are part of the joke.</extracomment>
        <translation>„&amp;Chef-Taste“</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key</extracomment>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key</extracomment>
        <translation>&amp;Umschalt</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key</extracomment>
        <translation>Buchstabe &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page</extracomment>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name</extracomment>
        <translation>%1 &amp;besuchen</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box</extracomment>
        <translation>&amp;Über Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round</extracomment>
        <translation>Möchtest du wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round</extracomment>
        <translation>Möchtest du Skerrow wirklich beenden, obwohl noch eine Runde läuft?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>Ab jetzt ist „%1“ deine „Chef-Taste“. Wenn du eigentlich arbeiten solltest und dein Chef ins Zimmer kommt, drücke einfach diese Taste, und das Spiel wird blitzschnell minimiert.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet</extracomment>
        <translation>Die Bestenliste ist noch leer.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened</extracomment>
        <translation>Der Webbrowser konnte leider nicht gestartet werden.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off</extracomment>
        <translation>Vi&amp;bration</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size</extracomment>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item, Alt+Return: the game fills the screen; checked while it does</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot;</extracomment>
        <translation>Sie lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>It is %1 MB long; a replay is at most 4 MB.</source>
        <extracomment>Why a replay cannot be played; %1 is its size in MB</extracomment>
        <translation>Sie ist %1 MB groß; eine Wiederholung hat höchstens 4 MB.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Sie ist keine Skerrow-Wiederholung: Sie ist kein Text.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: line 1 does not say so.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Sie ist keine Skerrow-Wiederholung: Zeile 1 sagt es nicht.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are version numbers</extracomment>
        <translation>Sie stammt von Skerrow %1, einer neueren Version als dieser (%2).</translation>
    </message>
    <message>
        <source>It is cut short: it stops at line %1, before its end.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Sie ist abgeschnitten: Sie hört in Zeile %1 auf, vor ihrem Ende.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window</extracomment>
        <translation>&amp;Letzte Runde ansehen</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch</extracomment>
        <translation>&amp;Wiederholung ansehen...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept</extracomment>
        <translation>Es gibt noch keine Runde zum Ansehen: Jede Runde, die du spielst, bleibt bis zur nächsten erhalten.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the file dialog of Watch a Replay</extracomment>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; keep the patterns</extracomment>
        <translation>Wiederholungen (*.sim);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; %1 is the file name, %2 why</extracomment>
        <translation>Die Wiederholung %1 lässt sich nicht abspielen.

%2</translation>
    </message>
    <message>
        <source>Replay ended: press any key to go back to the game</source>
        <extracomment>Status bar under the field when a replay has played to its end</extracomment>
        <translation>Wiederholung zu Ende: Drücke eine Taste, um zum Spiel zurückzukehren</translation>
    </message>
    <message>
        <source>Replay paused: F3 goes on, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay is paused</extracomment>
        <translation>Wiederholung angehalten: F3 setzt fort, jede andere Taste kehrt zum Spiel zurück</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay plays</extracomment>
        <translation>Wiederholung: F3 hält an, jede andere Taste kehrt zum Spiel zurück</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Zeile %1 ihrer Kopfzeilen lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Sie wurde nach anderen Regeln (%1) gespielt als denen dieser Version (%2): Sie liefe als ein anderes Spiel.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Sie enthält keine Runde.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Sie enthält mehr als eine Runde.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Ihre Kopfzeilen nennen Punktzahl, Level und Spieler ihrer Runde nicht.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are scores</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen %1 Punkte, die Runde ergibt %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen Level %1, die Runde endet in Level %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Ihre Kopfzeilen passen nicht zu ihrer Runde: Sie nennen den Spieler %1, die Runde ergibt %2.</translation>
    </message>
</context>
</TS>
