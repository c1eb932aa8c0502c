<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line; the terminal wraps it</extracomment>
        <translation>Skerrow 2: vang de varkens aan hun parachute met je zuigtrechter.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Deze hulptekst tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks</extracomment>
        <translation>
De standaardopties van Qt, zoals -platform, -display, -style en -reverse, worden ook geaccepteerd.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option; the terminal wraps it</extracomment>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; the terminal wraps it. Keep the option&apos;s name</extracomment>
        <translation>--scale verwacht een heel getal van 1 tot en met 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; the terminal wraps it. Keep the command</extracomment>
        <translation>Typ ‘skerrow --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it. N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Het spel alleen deze keer N keer zo groot tekenen (1 tot en met 4).</translation>
    </message>
    <message>
        <source>
Keys (Options › Keys... changes them):
</source>
        <extracomment>skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it</extracomment>
        <translation>
Toetsen (Opties › Toetsen... wijzigt ze):
</translation>
    </message>
    <message>
        <source>A replay (.sim) to watch as the game starts.</source>
        <extracomment>skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument&apos;s name in the usage line</extracomment>
        <translation>Een herhaling (.sim) om te bekijken zodra het spel start.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Over Skerrow</translation>
    </message>
    <message>
        <source>Written by the Skerrow pig wranglers.
Free to play, share and change.</source>
        <extracomment>About box; two lines, 289 px wide (11 px): keep the line break</extracomment>
        <translation>Gemaakt door de Skerrow-varkenshoeders.
Vrij om te spelen, te delen en te veranderen.</translation>
    </message>
    <message>
        <source>Version %1 for %2</source>
        <extracomment>About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)</extracomment>
        <translation>Versie %1 voor %2</translation>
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
        <translation>Dit zijn de vijf beste varkensvangers:</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name:</source>
        <extracomment>Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break</extracomment>
        <translation>Gefeliciteerd! Je hebt een topscore behaald.<byte value="xd"/>
Vul je naam in:</translation>
    </message>
    <message>
        <source>Clear scores</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Scores wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button; wraps</extracomment>
        <translation>Weet je zeker dat je de lijst met topscores wilt wissen?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Topscores van Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text</extracomment>
        <translation>Dubbelklik om deze ronde nog eens te bekijken</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Plaats %1: leeg</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <extracomment>Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length</extracomment>
        <translation>Plaats %1: %2, %3 punten</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <extracomment>Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Je naam voor plaats %1</translation>
    </message>
    <message>
        <source>Place %1: score %2</source>
        <extracomment>Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length</extracomment>
        <translation>Plaats %1: %2 punten</translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Move left</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s Pause</extracomment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s New Game</extracomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>That key cannot be used: choose another.</source>
        <extracomment>Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game</extracomment>
        <translation>Die toets is niet te gebruiken: kies een andere.</translation>
    </message>
    <message>
        <source>%1 is kept for the menus, buttons and help: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key&apos;s name.</extracomment>
        <translation>%1 is bedoeld voor de menu’s, knoppen en help: kies een andere toets.</translation>
    </message>
    <message>
        <source>%1 is the boss key: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name; the boss key is chosen in Options › &apos;Boss Key&apos;.</extracomment>
        <translation>%1 is de baastoets: kies een andere toets.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name, %2 the action that has it (&quot;Move left&quot;, &quot;Pause&quot;, ...).</extracomment>
        <translation>%1 is al de toets voor ‘%2’: kies een andere toets.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it</extracomment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Click a button, then press the key you want for it.</source>
        <extracomment>Keys dialog, the first line (wraps, about 300 px)</extracomment>
        <translation>Klik op een knop en druk dan op de toets die je ervoor wilt.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Keys dialog&apos;s line that says why a key was refused; not shown, read aloud, any length</extracomment>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text</extracomment>
        <translation>&amp;Standaard herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>Keys dialog: a key&apos;s button while it waits for the new key (about 110 px)</extracomment>
        <translation>Druk op een toets...</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Level %1</source>
        <extracomment>Status strip, bottom left, 121 px wide (15 px). %1 is 1 to 10.</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Shown large (30 px bold, dark red) across the 320-pixel field when a round ends.</extracomment>
        <translation>EINDE SPEL</translation>
    </message>
    <message>
        <source>by the Skerrow pig wranglers</source>
        <extracomment>Credit line on the title screen under the game&apos;s name (15 px italic), centred: it widens with its text and fits up to about 300 px.</extracomment>
        <translation>door de Skerrow-varkenshoeders</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.</extracomment>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Play Game</source>
        <extracomment>Button on the title screen that starts a round. 129 px wide, 11 px bold.</extracomment>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The Play Game button after a round has ended. 129 px wide, 11 px bold.</extracomment>
        <translation>Opnieuw spelen</translation>
    </message>
    <message>
        <source>Get Ready...</source>
        <extracomment>Banner across the top of the field when a round starts (16 px bold, 320 px wide).</extracomment>
        <translation>Klaar voor de start...</translation>
    </message>
    <message>
        <source>SUPER BONUS PIG!</source>
        <extracomment>Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).</extracomment>
        <translation>SUPERBONUSVARKEN!</translation>
    </message>
    <message>
        <source>Starting Level %1</source>
        <extracomment>Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.</extracomment>
        <translation>Door naar niveau %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2 unless the player chose another key; the menu widens with its text</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores; the menu widens with its text</extracomment>
        <translation>&amp;Topscores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game; the menu widens with its text</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed; the menu widens with its text</extracomment>
        <translation>&amp;Omamodus</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text</extracomment>
        <translation>&amp;Startniveau</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off; the menu widens with its text</extracomment>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.</extracomment>
        <translation>‘&amp;Baastoets’</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key; the menu widens with its text</extracomment>
        <translation>&amp;Geen</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key; the menu widens with its text</extracomment>
        <translation>&amp;Shift</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key; the menu widens with its text</extracomment>
        <translation>Letter &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key; the menu widens with its text</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page; the menu widens with its text</extracomment>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name. The menu widens with its text</extracomment>
        <translation>%1 &amp;bezoeken</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box; the menu widens with its text</extracomment>
        <translation>&amp;Over Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round; wraps</extracomment>
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round; wraps</extracomment>
        <translation>Weet je zeker dat je wilt afsluiten terwijl er een ronde bezig is?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen; wraps. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>De toets ‘%1’ is nu ingesteld als ‘baastoets’. Moet je eigenlijk aan het werk zijn en komt je baas de kamer binnen? Druk dan gewoon op deze toets en het spel wordt meteen geminimaliseerd.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet; wraps</extracomment>
        <translation>De lijst met topscores is nog leeg.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened; wraps</extracomment>
        <translation>Sorry, de webbrowser kon niet worden gestart.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text</extracomment>
        <translation>&amp;Trillingen</translation>
    </message>
    <message>
        <source>&amp;Reduce flashing</source>
        <extracomment>Options menu item (the menu widens with its text): the bomb&apos;s explosion glows once instead of flashing red and yellow, for players sensitive to flashing light</extracomment>
        <translation>&amp;Minder flitsen</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit. The menu widens with its text</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text</extracomment>
        <translation>&amp;Formaat</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text</extracomment>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text</extracomment>
        <translation>To&amp;etsen...</translation>
    </message>
    <message>
        <source>Skerrow 2, title screen: Play Game starts a round</source>
        <extracomment>Read by a screen reader for the play field on the title screen; not shown, read aloud, any length</extracomment>
        <translation>Skerrow 2, titelscherm: ‘Spelen’ begint een ronde</translation>
    </message>
    <message>
        <source>Level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length</extracomment>
        <translation>Niveau %1, score %2, levens %3</translation>
    </message>
    <message>
        <source>Paused: level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length</extracomment>
        <translation>Gepauzeerd: niveau %1, score %2, levens %3</translation>
    </message>
    <message>
        <source>GAME OVER, score %1</source>
        <extracomment>Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length</extracomment>
        <translation>EINDE SPEL, score %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <extracomment>Said by a screen reader when a paused round goes on; not shown, read aloud, any length</extracomment>
        <translation>Verder</translation>
    </message>
    <message>
        <source>New round at level %1</source>
        <translation>Nieuwe ronde op niveau %1</translation>
    </message>
    <message>
        <source>Life lost, lives %1</source>
        <extracomment>Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length</extracomment>
        <translation>Leven kwijt, nog %1</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <extracomment>Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length</extracomment>
        <translation>Niveau %1 bereikt</translation>
    </message>
</context>
<context>
    <name>HallClient</name>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <extracomment>Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after &quot;The world Hall of Fame cannot be reached.&quot; or in a status line; wraps</extracomment>
        <translation>Het antwoord van de server was niet te begrijpen.</translation>
    </message>
    <message>
        <source>No connection to the server (%1).</source>
        <extracomment>Why a request to the world Hall of Fame failed: no connection; %1 is Qt&apos;s reason (in the player&apos;s language where Qt has it); wraps</extracomment>
        <translation>Geen verbinding met de server (%1).</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <extracomment>Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps</extracomment>
        <translation>De server antwoordde met fout %1.</translation>
    </message>
</context>
<context>
    <name>HallLink</name>
    <message>
        <source>The round&apos;s file could not be read or is too large.</source>
        <extracomment>Why a round in the outbox was not sent: its file could not be read or is too large; wraps</extracomment>
        <translation>Het bestand van de ronde kon niet worden gelezen of is te groot.</translation>
    </message>
</context>
<context>
    <name>OnlineDialog</name>
    <message>
        <source>Online Hall of Fame</source>
        <extracomment>Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it</extracomment>
        <translation>Online topscores</translation>
    </message>
    <message>
        <source>With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer&apos;s Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once.</source>
        <extracomment>Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide</extracomment>
        <translation>Met ‘Mijn rondes versturen’ aangevinkt verstuurt het spel de herhaling van elke ronde die je met punten afsluit (daarin staan je opties en de topscores van deze computer, zoals in elke herhaling), de naam die je online gebruikt en een willekeurige installatiecode die de naam als de jouwe aanmerkt. De server bewaart ze en toont iedereen je naam, scores en herhalingen; verder wordt niets verstuurd, en zonder vinkje stopt alle netwerkgebruik meteen.</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <extracomment>Online Hall of Fame dialog, the label before the address field; the dialog widens with its text</extracomment>
        <translation>Server&amp;adres:</translation>
    </message>
    <message>
        <source>Server address</source>
        <extracomment>Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>&amp;Send my rounds</source>
        <extracomment>Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text</extracomment>
        <translation>Mijn rondes &amp;versturen</translation>
    </message>
    <message>
        <source>Your &amp;name online:</source>
        <extracomment>Online Hall of Fame dialog, the label before the name field; the dialog widens with its text</extracomment>
        <translation>Je &amp;naam online:</translation>
    </message>
    <message>
        <source>Your name online</source>
        <extracomment>Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Je naam online</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Online Hall of Fame dialog&apos;s line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length</extracomment>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address to send your rounds.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps</extracomment>
        <translation>Vul het adres van de server in om je rondes te versturen.</translation>
    </message>
    <message>
        <source>Choose the name you go by online.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps</extracomment>
        <translation>Kies de naam die je online gebruikt.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps</extracomment>
        <translation>Deze naam is al van een andere speler; kies een andere.</translation>
    </message>
    <message>
        <source>The server does not take this name: %1</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence</extracomment>
        <translation>De server neemt deze naam niet aan: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps</extracomment>
        <translation>De server is niet bereikbaar, dus de naam kon niet worden gecontroleerd. Druk nogmaals op OK om hem ongecontroleerd te bewaren: de server controleert hem bij je eerste ronde.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <extracomment>Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps</extracomment>
        <translation>Bezig met controleren...</translation>
    </message>
    <message>
        <source>Your choice could not be saved in %1.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file</extracomment>
        <translation>Je keuze kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>&amp;Online Hall of Fame...</source>
        <extracomment>Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text</extracomment>
        <translation>Online to&amp;pscores...</translation>
    </message>
</context>
<context>
    <name>OnlineHall</name>
    <message>
        <source>World rank %1 in Granny Mode</source>
        <translation>Wereldwijd plaats %1 in Omamodus</translation>
    </message>
    <message>
        <source>World rank %1</source>
        <translation>Wereldwijd plaats %1</translation>
    </message>
    <message>
        <source>The world Hall of Fame verified your round of %1 points.</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player&apos;s best; %1 is its score; one line at most: the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>De wereldtopscores hebben je ronde van %1 punten gecontroleerd.</translation>
    </message>
    <message>
        <source>The world Hall of Fame refused your round: %1</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server&apos;s own sentence (in English); wraps, the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>De wereldtopscores hebben je ronde geweigerd: %1</translation>
    </message>
    <message>
        <source>Choose a name.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when it is empty; wraps</extracomment>
        <translation>Kies een naam.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps</extracomment>
        <translation>Het instellingenbestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <translation>Deze naam is al van een andere speler; kies een andere.</translation>
    </message>
</context>
<context>
    <name>OnlineSettings</name>
    <message>
        <source>The address must begin with https:// (http:// only for this computer, localhost).</source>
        <extracomment>Under the server&apos;s address in the Online Hall of Fame dialog when it cannot be used; wraps</extracomment>
        <translation>Het adres moet beginnen met https:// (http:// alleen voor deze computer, localhost).</translation>
    </message>
    <message>
        <source>A name online cannot hold control characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Een naam online mag geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>A name online has at most 20 characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Een naam online heeft hoogstens 20 tekens.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is the system&apos;s reason</extracomment>
        <translation>Het is niet te lezen: %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Het is geen Skerrow-herhaling: het is geen tekst.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers</extracomment>
        <translation>Het is gemaakt door Skerrow %1, een nieuwere versie dan deze (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Regel %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window; the menu widens with its text</extracomment>
        <translation>&amp;Laatste ronde bekijken</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text</extracomment>
        <translation>&amp;Herhaling bekijken...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept; wraps</extracomment>
        <translation>Er is nog geen ronde om te bekijken: elke ronde die je speelt, blijft bewaard tot de volgende.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the desktop&apos;s file dialog of Watch a Replay, a window of 500 px or more: room to spare</extracomment>
        <translation>Herhaling bekijken</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns</extracomment>
        <translation>Herhalingen (*.sim);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; wraps. %1 is the file name, %2 why</extracomment>
        <translation>De herhaling %1 kan niet worden afgespeeld.

%2</translation>
    </message>
    <message>
        <source>Replay over: press any key to go back</source>
        <extracomment>Status line in the menu bar&apos;s place when a replay has played to its end; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Herhaling afgelopen: druk op een toets</translation>
    </message>
    <message>
        <source>Replay paused: F3 resumes, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay is paused; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Gepauzeerd: F3 hervat, andere toets stopt</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay plays; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Herhaling: F3 pauzeert, andere toets stopt</translation>
    </message>
    <message>
        <source>It is %1 MB; a replay may be at most 4 MB.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is its size in MB</extracomment>
        <translation>Het is %1 MB groot; een herhaling mag hoogstens 4 MB groot zijn.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.</source>
        <extracomment>Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language&apos;s quotes</extracomment>
        <translation>Het is geen Skerrow-herhaling: de eerste regel is niet ‘# Skerrow 2 replay’.</translation>
    </message>
    <message>
        <source>It is damaged: its version line does not hold a version number.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Het is beschadigd: de versieregel bevat geen versienummer.</translation>
    </message>
    <message>
        <source>It is incomplete: it stops at line %1.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Het is onvolledig: het houdt op bij regel %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not a file.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps): a folder, a named pipe or a device was chosen</extracomment>
        <translation>Het is geen Skerrow-herhaling: het is geen bestand.</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Regel %1 van de kop is onleesbaar.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Het is gespeeld volgens andere regels (%1) dan die van deze versie (%2): het zou een ander spel worden.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Het bevat geen ronde.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Het bevat meer dan één ronde.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>De kop noemt de score, het niveau en de speler van de ronde niet.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are scores</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt %1 punten, de ronde geeft er %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt niveau %1, de ronde eindigt op niveau %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt speler %1, de ronde geeft %2.</translation>
    </message>
</context>
<context>
    <name>WorldHallDialog</name>
    <message>
        <source>W&amp;orld Hall of Fame...</source>
        <extracomment>Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text</extracomment>
        <translation>&amp;Wereldtopscores...</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <translation>&amp;Omamodus</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>World Hall of Fame</source>
        <extracomment>Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons</extracomment>
        <translation>Wereldtopscores</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; places on the board; about 50 px</extracomment>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; names online, about 200 px: takes the room the others leave</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>World Hall of Fame dialog: column of the rounds&apos; scores; about 80 px</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>World Hall of Fame dialog: column of the level each round ended at; about 50 px</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>World Hall of Fame dialog: column of the day each round arrived; about 90 px</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>World Hall of Fame dialog: the button that downloads the chosen row&apos;s round and plays it; about 100 px</extracomment>
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>The world Hall of Fame cannot be reached.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server does not answer; wraps</extracomment>
        <translation>De wereldtopscores zijn niet bereikbaar.</translation>
    </message>
    <message>
        <source>The world Hall of Fame sent an answer this game cannot read.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server&apos;s answer cannot be read; wraps</extracomment>
        <translation>De server van de wereldtopscores stuurde een antwoord dat het spel niet kan lezen.</translation>
    </message>
    <message>
        <source>World Hall of Fame, %1</source>
        <extracomment>World Hall of Fame dialog: the table&apos;s name for a screen reader, not shown; %1 is the board, Normal or Granny Mode</extracomment>
        <translation>Wereldtopscores, %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the server is asked; wraps</extracomment>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>No rounds on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the board has no rounds; wraps</extracomment>
        <translation>Nog geen rondes in deze lijst.</translation>
    </message>
    <message>
        <source>Downloading the replay…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while a round&apos;s replay is downloaded; wraps</extracomment>
        <translation>Herhaling downloaden…</translation>
    </message>
    <message>
        <source>Your best: rank %1 with %2 points.</source>
        <extracomment>World Hall of Fame dialog: the player&apos;s own best on the board shown; wraps. %1 is the rank, %2 the score</extracomment>
        <translation>Je beste: plaats %1 met %2 punten.</translation>
    </message>
    <message>
        <source>You have no round on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the player has no verified round on the board shown; wraps</extracomment>
        <translation>Je hebt nog geen ronde in deze lijst.</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3 points, level %4, %5</source>
        <extracomment>World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player&apos;s name, %3 the score, %4 the level, %5 the date</extracomment>
        <translation>Plaats %1: %2, %3 punten, niveau %4, %5</translation>
    </message>
    <message>
        <source>The replay cannot be kept: %1</source>
        <extracomment>World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system&apos;s reason</extracomment>
        <translation>De herhaling kan niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them</extracomment>
        <translation>Doe eerst mee: kies een server en vink ‘Mijn rondes versturen’ aan bij Opties, Online topscores…</translation>
    </message>
</context>
</TS>
