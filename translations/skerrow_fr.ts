<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line</extracomment>
        <translation>Skerrow 2&#xa0;: attrapez les cochons parachutistes avec votre entonnoir aspirateur.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; keep the option names and the line breaks</extracomment>
        <translation>
Les options standard de Qt, comme -platform, -display, -style et -reverse, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option</extracomment>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; keep the option&apos;s name</extracomment>
        <translation>--scale attend un nombre entier de 1 à 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; keep the command</extracomment>
        <translation>Essayez «&#xa0;skerrow --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help; N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Afficher le jeu N fois plus grand (de 1 à 4) pour cette fois seulement.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box</extracomment>
        <translation>À propos de Skerrow</translation>
    </message>
    <message>
        <source>Written by the Skerrow pig wranglers.
Free to play, share and change.</source>
        <extracomment>About box; two lines, 289 px wide (11 px): keep the line break</extracomment>
        <translation>Créé par les porchers de Skerrow.
Gratuit et libre&#xa0;: jouez, partagez, modifiez.</translation>
    </message>
    <message>
        <source>Version %1 for %2</source>
        <extracomment>About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)</extracomment>
        <translation>Version %1 pour %2</translation>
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
        <translation>Voici les cinq meilleurs attrapeurs de cochons&#xa0;:</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name:</source>
        <extracomment>Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break</extracomment>
        <translation>Félicitations&#x202f;! Votre score fait partie des meilleurs.<byte value="xd"/>
Saisissez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Clear scores</source>
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Hall of Fame button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button</extracomment>
        <translation>Voulez-vous vraiment effacer le tableau des meilleurs scores&#x202f;?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog</extracomment>
        <translation>Meilleurs scores de Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay</extracomment>
        <translation>Double-cliquez pour revoir cette partie</translation>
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
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>by the Skerrow pig wranglers</source>
        <extracomment>Credit line on the title screen under the game&apos;s name (15 px italic), centred: it widens with its text and fits up to about 300 px.</extracomment>
        <translation>par les porchers de Skerrow</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Play Game</source>
        <extracomment>Button on the title screen that starts a round. 129 px wide, 11 px bold.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The Play Game button after a round has ended. 129 px wide, 11 px bold.</extracomment>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Get Ready...</source>
        <extracomment>Banner across the top of the field when a round starts (16 px bold, 320 px wide).</extracomment>
        <translation>Préparez-vous...</translation>
    </message>
    <message>
        <source>SUPER BONUS PIG!</source>
        <extracomment>Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).</extracomment>
        <translation>SUPER COCHON BONUS&#x202f;!</translation>
    </message>
    <message>
        <source>Starting Level %1</source>
        <extracomment>Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.</extracomment>
        <translation>Passage au niveau %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3; checked while a round is paused</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores</extracomment>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed</extracomment>
        <translation>&amp;Mode mamie</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at</extracomment>
        <translation>&amp;Niveau de départ</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off</extracomment>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in. The quotes are part of the joke.</extracomment>
        <translation>«&#xa0;&amp;Touche patron&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key</extracomment>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key</extracomment>
        <translation>&amp;Maj</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key</extracomment>
        <translation>Lettre &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page</extracomment>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name</extracomment>
        <translation>&amp;Visiter %1</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box</extracomment>
        <translation>À &amp;propos de Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round</extracomment>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round</extracomment>
        <translation>Voulez-vous vraiment quitter alors qu’une partie est en cours&#x202f;?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>La touche «&#xa0;%1&#xa0;» sert désormais de «&#xa0;touche patron&#xa0;». Si votre patron entre dans la pièce alors que vous devriez travailler, appuyez simplement sur cette touche et le jeu sera aussitôt réduit.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet</extracomment>
        <translation>Le tableau des meilleurs scores est vide pour l’instant.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened</extracomment>
        <translation>Désolé, le navigateur web n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off</extracomment>
        <translation>&amp;Vibration</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit</extracomment>
        <translation>&amp;%1&#xa0;×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size</extracomment>
        <translation>T&amp;aille</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item, Alt+Return: the game fills the screen; checked while it does</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot;</extracomment>
        <translation>Impossible de la lire : %1.</translation>
    </message>
    <message>
        <source>It is %1 MB long; a replay is at most 4 MB.</source>
        <extracomment>Why a replay cannot be played; %1 is its size in MB</extracomment>
        <translation>Elle fait %1 Mo ; une rediffusion fait au plus 4 Mo.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Ce n’est pas une rediffusion de Skerrow : ce n’est pas du texte.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: line 1 does not say so.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Ce n’est pas une rediffusion de Skerrow : la ligne 1 ne le dit pas.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are version numbers</extracomment>
        <translation>Elle a été créée par Skerrow %1, une version plus récente que celle-ci (%2).</translation>
    </message>
    <message>
        <source>It is cut short: it stops at line %1, before its end.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>Elle est tronquée : elle s’arrête à la ligne %1, avant sa fin.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window</extracomment>
        <translation>&amp;Revoir la dernière partie</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch</extracomment>
        <translation>Revoir une re&amp;diffusion...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept</extracomment>
        <translation>Il n’y a pas encore de partie à revoir : chaque partie jouée est gardée jusqu’à la suivante.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the file dialog of Watch a Replay</extracomment>
        <translation>Revoir une rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; keep the patterns</extracomment>
        <translation>Rediffusions (*.sim);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; %1 is the file name, %2 why</extracomment>
        <translation>La rediffusion %1 ne peut pas être lue.

%2</translation>
    </message>
    <message>
        <source>Replay ended: press any key to go back to the game</source>
        <extracomment>Status bar under the field when a replay has played to its end</extracomment>
        <translation>Rediffusion terminée : appuyez sur une touche pour revenir au jeu</translation>
    </message>
    <message>
        <source>Replay paused: F3 goes on, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay is paused</extracomment>
        <translation>Rediffusion en pause : F3 la relance, toute autre touche revient au jeu</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, any other key goes back to the game</source>
        <extracomment>Status bar under the field while a replay plays</extracomment>
        <translation>Rediffusion : F3 met en pause, toute autre touche revient au jeu</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played; %1 is a line number</extracomment>
        <translation>La ligne %1 de son en-tête est illisible.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Elle a été jouée selon d’autres règles (%1) que celles de cette version (%2)&#xa0;: elle se jouerait comme un autre jeu.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Elle ne contient aucune partie.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Elle contient plus d’une partie.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played</extracomment>
        <translation>Son en-tête n’indique pas le score, le niveau et le joueur de sa partie.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are scores</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il annonce %1 points, la partie en donne %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il annonce le niveau %1, la partie se termine au niveau %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played; %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il nomme le joueur %1, la partie donne %2.</translation>
    </message>
</context>
</TS>
