<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line</extracomment>
        <translation>Skerrow 2: vang de varkens aan hun parachute met je zuigtrechter.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Deze hulptekst tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; keep the option names and the line breaks</extracomment>
        <translation>
De standaardopties van Qt, zoals -platform, -display, -style en -reverse, worden ook geaccepteerd.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option</extracomment>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; keep the option&apos;s name</extracomment>
        <translation>--scale verwacht een heel getal van 1 tot en met 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; keep the command</extracomment>
        <translation>Typ ‘skerrow --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help; N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Het spel alleen deze keer N keer zo groot tekenen (1 tot en met 4).</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box</extracomment>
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
        <extracomment>About box button</extracomment>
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
        <extracomment>Hall of Fame button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button</extracomment>
        <translation>Weet je zeker dat je de lijst met topscores wilt wissen?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog</extracomment>
        <translation>Topscores van Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay</extracomment>
        <translation>Dubbelklik om dit potje nog eens te bekijken</translation>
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
        <extracomment>Menu</extracomment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3; checked while a round is paused</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores</extracomment>
        <translation>&amp;Topscores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed</extracomment>
        <translation>&amp;Omamodus</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at</extracomment>
        <translation>&amp;Startniveau</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off</extracomment>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in. The quotes are part of the joke.</extracomment>
        <translation>‘&amp;Baastoets’</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key</extracomment>
        <translation>&amp;Geen</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key</extracomment>
        <translation>&amp;Shift</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key</extracomment>
        <translation>Letter &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page</extracomment>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name</extracomment>
        <translation>%1 &amp;bezoeken</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box</extracomment>
        <translation>&amp;Over Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round</extracomment>
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round</extracomment>
        <translation>Weet je zeker dat je wilt afsluiten terwijl er een spel bezig is?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>De toets ‘%1’ is nu ingesteld als ‘baastoets’. Moet je eigenlijk aan het werk zijn en komt je baas de kamer binnen? Druk dan gewoon op deze toets en het spel wordt meteen geminimaliseerd.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet</extracomment>
        <translation>De lijst met topscores is nog leeg.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened</extracomment>
        <translation>Sorry, de webbrowser kon niet worden gestart.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off</extracomment>
        <translation>&amp;Trillingen</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit</extracomment>
        <translation>&amp;%1 ×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size</extracomment>
        <translation>&amp;Formaat</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item, Alt+Return: the game fills the screen; checked while it does</extracomment>
        <translation>&amp;Volledig scherm</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot;</extracomment>
        <translation>Het is niet te lezen: %1.</translation>
    </message>
    <message>
        <source>It is %1 MB long; a replay is at most 4 MB.</source>
        <extracomment>Why a replay cannot be played; %1 is its size in MB</extracomment>
        <translation>Het is %1 MB groot; een herhaling is hoogstens 4 MB.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Het is geen Skerrow-herhaling: het is geen tekst.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: line 1 does not say so.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Het is geen Skerrow-herhaling: regel 1 zegt het niet.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are version numbers</extracomment>
        <translation>Het is gemaakt door Skerrow %1, een nieuwere versie dan deze (%2).</translation>
    </message>
    <message>
        <source>It is cut short: it stops at line %1, before its end.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Het is afgebroken: het stopt bij regel %1, voor het einde.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Regel %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window</extracomment>
        <translation>&amp;Laatste potje bekijken</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch</extracomment>
        <translation>&amp;Herhaling bekijken...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept</extracomment>
        <translation>Er is nog geen potje om te bekijken: elk potje dat je speelt, blijft bewaard tot het volgende.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the file dialog of Watch a Replay</extracomment>
        <translation>Herhaling bekijken</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; keep the patterns</extracomment>
        <translation>Herhalingen (*.sim);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; %1 is the file name, %2 why</extracomment>
        <translation>De herhaling %1 kan niet worden afgespeeld.

%2</translation>
    </message>
    <message>
        <source>Replay ended: press any key to go back to the game</source>
        <extracomment>Status bar under the field when a replay has played to its end</extracomment>
        <translation>Herhaling afgelopen: druk op een toets om terug te gaan naar het spel</translation>
    </message>
    <message>
        <source>Replay paused: F3 goes on, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay is paused</extracomment>
        <translation>Herhaling gepauzeerd: F3 gaat verder, elke andere toets gaat terug naar het spel</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay plays</extracomment>
        <translation>Herhaling: F3 pauzeert, elke andere toets gaat terug naar het spel</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Regel %1 van de kop is onleesbaar.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Het is gespeeld volgens andere regels (%1) dan die van deze versie (%2): het zou een ander spel worden.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Het bevat geen ronde.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Het bevat meer dan één ronde.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>De kop noemt de score, het niveau en de speler van de ronde niet.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are scores</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt %1 punten, de ronde geeft er %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are levels (1 to 10)</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt niveau %1, de ronde eindigt op niveau %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>De kop klopt niet met de ronde: hij noemt speler %1, de ronde geeft %2.</translation>
    </message>
</context>
</TS>
