<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Skerrow 2: catch the parachuting pigs with your vacuum funnel.</source>
        <extracomment>skerrow --help: the description under the usage line; the terminal wraps it</extracomment>
        <translation>Skerrow 2&#xa0;: attrapez les cochons parachutistes avec votre entonnoir aspirateur.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>
Qt&apos;s standard options, such as -platform, -display, -style and -reverse, are accepted too.
</source>
        <extracomment>skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks</extracomment>
        <translation>
Les options standard de Qt, comme -platform, -display, -style et -reverse, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <extracomment>Error on the terminal for a word that is not an option; the terminal wraps it</extracomment>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to 4.</source>
        <extracomment>Error on the terminal; the terminal wraps it. Keep the option&apos;s name</extracomment>
        <translation>--scale attend un nombre entier de 1 à 4.</translation>
    </message>
    <message>
        <source>Try &apos;skerrow --help&apos;.</source>
        <extracomment>On the terminal after a mistake in the command line; the terminal wraps it. Keep the command</extracomment>
        <translation>Essayez «&#xa0;skerrow --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Draw the game N times as large (1 to 4) for this run only.</source>
        <extracomment>skerrow --help, one option&apos;s line; the terminal wraps it. N is the option&apos;s value name, keep it. The size chosen in the Options menu stays stored.</extracomment>
        <translation>Afficher le jeu N fois plus grand (de 1 à 4) pour cette fois seulement.</translation>
    </message>
    <message>
        <source>
Keys (Options › Keys... changes them):
</source>
        <extracomment>skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it</extracomment>
        <translation>
Touches (Options › Touches... les change)&#xa0;:
</translation>
    </message>
    <message>
        <source>A replay (.sim) to watch as the game starts.</source>
        <extracomment>skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument&apos;s name in the usage line</extracomment>
        <translation>Une rediffusion (.sim) à regarder dès le lancement du jeu.</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About Skerrow</source>
        <extracomment>Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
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
        <extracomment>About box button, 97 px wide (11 px)</extracomment>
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
        <extracomment>Hall of Fame button, 89 px wide (11 px)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <extracomment>Message box (Yes/No) of the Clear scores button; wraps</extracomment>
        <translation>Voulez-vous vraiment effacer le tableau des meilleurs scores&#x202f;?</translation>
    </message>
    <message>
        <source>Skerrow Hall of Fame</source>
        <extracomment>Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title</extracomment>
        <translation>Meilleurs scores de Skerrow</translation>
    </message>
    <message>
        <source>Double-click to watch this round again</source>
        <extracomment>Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text</extracomment>
        <translation>Double-cliquez pour revoir cette partie</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Place %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3</source>
        <extracomment>Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length</extracomment>
        <translation>Place %1&#xa0;: %2, %3 points</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <extracomment>Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length</extracomment>
        <translation>Votre nom pour la place %1</translation>
    </message>
    <message>
        <source>Place %1: score %2</source>
        <extracomment>Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length</extracomment>
        <translation>Place %1&#xa0;: %2 points</translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Move left</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px)</extracomment>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s Pause</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Keys dialog: the action beside its key button, left column (about 110 px); the Game menu&apos;s New Game</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>That key cannot be used: choose another.</source>
        <extracomment>Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game</extracomment>
        <translation>Cette touche ne peut pas servir&#xa0;: choisissez-en une autre.</translation>
    </message>
    <message>
        <source>%1 is kept for the menus, buttons and help: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key&apos;s name.</extracomment>
        <translation>%1 est réservée aux menus, aux boutons et à l’aide&#xa0;: choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 is the boss key: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name; the boss key is chosen in Options › &apos;Boss Key&apos;.</extracomment>
        <translation>%1 est la touche patron&#xa0;: choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another key.</source>
        <extracomment>Keys dialog, the line under the keys (wraps). %1 is the key&apos;s name, %2 the action that has it (&quot;Move left&quot;, &quot;Pause&quot;, ...).</extracomment>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;»&#xa0;: choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Click a button, then press the key you want for it.</source>
        <extracomment>Keys dialog, the first line (wraps, about 300 px)</extracomment>
        <translation>Cliquez sur un bouton, puis appuyez sur la touche que vous voulez lui donner.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Keys dialog&apos;s line that says why a key was refused; not shown, read aloud, any length</extracomment>
        <translation>Problème</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text</extracomment>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Keys dialog button; the dialog widens with its text</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>Keys dialog: a key&apos;s button while it waits for the new key (about 110 px)</extracomment>
        <translation>Appuyez sur une touche...</translation>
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
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item, F2 unless the player chose another key; the menu widens with its text</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: opens the table of the five best scores; the menu widens with its text</extracomment>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: quits the game; the menu widens with its text</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <extracomment>Options menu item: the game at half speed; the menu widens with its text</extracomment>
        <translation>&amp;Mode mamie</translation>
    </message>
    <message>
        <source>Starting &amp;level</source>
        <extracomment>Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text</extracomment>
        <translation>&amp;Niveau de départ</translation>
    </message>
    <message>
        <source>&amp;Sound effects</source>
        <extracomment>Options menu item: sound on or off; the menu widens with its text</extracomment>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&apos;&amp;Boss Key&apos;</source>
        <extracomment>Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.</extracomment>
        <translation>«&#xa0;&amp;Touche patron&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>Boss key choice: no key; the menu widens with its text</extracomment>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <extracomment>Boss key choice: either Shift key; the menu widens with its text</extracomment>
        <translation>&amp;Maj</translation>
    </message>
    <message>
        <source>Letter &amp;B</source>
        <extracomment>Boss key choice: the letter B key; the menu widens with its text</extracomment>
        <translation>Lettre &amp;B</translation>
    </message>
    <message>
        <source>&amp;F11</source>
        <extracomment>Boss key choice: the F11 key; the menu widens with its text</extracomment>
        <translation>&amp;F11</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title; the menu bar widens with its text</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Help menu item, F1: opens the help page; the menu widens with its text</extracomment>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <extracomment>Help menu item; %1 is the home page&apos;s host name. The menu widens with its text</extracomment>
        <translation>&amp;Visiter %1</translation>
    </message>
    <message>
        <source>&amp;About Skerrow...</source>
        <extracomment>Help menu item: opens the About box; the menu widens with its text</extracomment>
        <translation>À &amp;propos de Skerrow...</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>Message box (Yes/No) when New Game is chosen during a round; wraps</extracomment>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit while a game is in progress?</source>
        <extracomment>Message box (Yes/No) when the window is closed during a round; wraps</extracomment>
        <translation>Voulez-vous vraiment quitter alors qu’une partie est en cours&#x202f;?</translation>
    </message>
    <message>
        <source>The %1 key has now been set up as the &apos;boss key&apos;. When you are supposed to be working and your boss walks into the room, simply press this key and the game will quickly be minimised.</source>
        <extracomment>Message box after a boss key is chosen; wraps. %1 is the key&apos;s name as in the menu without its &apos;&amp;&apos; (Shift, Letter B, F11).</extracomment>
        <translation>La touche «&#xa0;%1&#xa0;» sert désormais de «&#xa0;touche patron&#xa0;». Si votre patron entre dans la pièce alors que vous devriez travailler, appuyez simplement sur cette touche et le jeu sera aussitôt réduit.</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <extracomment>Message box when the Hall of Fame is opened and no score is stored yet; wraps</extracomment>
        <translation>Le tableau des meilleurs scores est vide pour l’instant.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <extracomment>Message box when the help page or the home page cannot be opened; wraps</extracomment>
        <translation>Désolé, le navigateur web n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>&amp;Vibration</source>
        <extracomment>Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text</extracomment>
        <translation>&amp;Vibration</translation>
    </message>
    <message>
        <source>&amp;Reduce flashing</source>
        <extracomment>Options menu item (the menu widens with its text): the bomb&apos;s explosion glows once instead of flashing red and yellow, for players sensitive to flashing light</extracomment>
        <translation>&amp;Réduire les flashs</translation>
    </message>
    <message>
        <source>&amp;%1 ×</source>
        <extracomment>Size submenu item: the game drawn %1 times as large (1 to 4); &apos;&amp;&apos; before the digit. The menu widens with its text</extracomment>
        <translation>&amp;%1&#xa0;×</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <extracomment>Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text</extracomment>
        <translation>T&amp;aille</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text</extracomment>
        <translation>T&amp;ouches...</translation>
    </message>
    <message>
        <source>Skerrow 2, title screen: Play Game starts a round</source>
        <extracomment>Read by a screen reader for the play field on the title screen; not shown, read aloud, any length</extracomment>
        <translation>Skerrow 2, écran d’accueil&#xa0;: «&#xa0;Jouer&#xa0;» lance une partie</translation>
    </message>
    <message>
        <source>Level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length</extracomment>
        <translation>Niveau %1, score %2, vies %3</translation>
    </message>
    <message>
        <source>Paused: level %1, score %2, lives %3</source>
        <extracomment>Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length</extracomment>
        <translation>En pause&#xa0;: niveau %1, score %2, vies %3</translation>
    </message>
    <message>
        <source>GAME OVER, score %1</source>
        <extracomment>Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length</extracomment>
        <translation>PARTIE TERMINÉE, score %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <extracomment>Said by a screen reader when a paused round goes on; not shown, read aloud, any length</extracomment>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>New round at level %1</source>
        <translation>Nouvelle partie au niveau %1</translation>
    </message>
    <message>
        <source>Life lost, lives %1</source>
        <extracomment>Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length</extracomment>
        <translation>Vie perdue, il en reste %1</translation>
    </message>
    <message>
        <source>Level %1 reached</source>
        <extracomment>Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length</extracomment>
        <translation>Niveau %1 atteint</translation>
    </message>
</context>
<context>
    <name>HallClient</name>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <extracomment>Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after &quot;The world Hall of Fame cannot be reached.&quot; or in a status line; wraps</extracomment>
        <translation>La réponse du serveur n’a pas été comprise.</translation>
    </message>
    <message>
        <source>No connection to the server (%1).</source>
        <extracomment>Why a request to the world Hall of Fame failed: no connection; %1 is Qt&apos;s reason (in the player&apos;s language where Qt has it); wraps</extracomment>
        <translation>Pas de connexion au serveur (%1).</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <extracomment>Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps</extracomment>
        <translation>Le serveur a répondu par l’erreur %1.</translation>
    </message>
</context>
<context>
    <name>HallLink</name>
    <message>
        <source>The round&apos;s file could not be read or is too large.</source>
        <extracomment>Why a round in the outbox was not sent: its file could not be read or is too large; wraps</extracomment>
        <translation>Le fichier de la partie n’a pas pu être lu ou est trop grand.</translation>
    </message>
</context>
<context>
    <name>OnlineDialog</name>
    <message>
        <source>Online Hall of Fame</source>
        <extracomment>Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it</extracomment>
        <translation>Meilleurs scores en ligne</translation>
    </message>
    <message>
        <source>With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer&apos;s Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once.</source>
        <extracomment>Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide</extracomment>
        <translation>Si «&#xa0;Envoyer mes parties&#xa0;» est coché, le jeu envoie la rediffusion de chaque partie que vous terminez avec des points (elle contient vos options et les meilleurs scores de cet ordinateur, comme toute rediffusion), le nom que vous utilisez en ligne et un jeton d’installation aléatoire qui prouve que ce nom est le vôtre. Le serveur les conserve et montre à tous votre nom, vos scores et vos rediffusions&#x202f;; rien d’autre n’est envoyé, et décocher la case arrête aussitôt tout usage du réseau.</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <extracomment>Online Hall of Fame dialog, the label before the address field; the dialog widens with its text</extracomment>
        <translation>&amp;Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server address</source>
        <extracomment>Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>&amp;Send my rounds</source>
        <extracomment>Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text</extracomment>
        <translation>&amp;Envoyer mes parties</translation>
    </message>
    <message>
        <source>Your &amp;name online:</source>
        <extracomment>Online Hall of Fame dialog, the label before the name field; the dialog widens with its text</extracomment>
        <translation>Votre &amp;nom en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Your name online</source>
        <extracomment>Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length</extracomment>
        <translation>Votre nom en ligne</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>Accessible name of the Online Hall of Fame dialog&apos;s line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length</extracomment>
        <translation>Problème</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Online Hall of Fame dialog button; the dialog widens with its text</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address to send your rounds.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps</extracomment>
        <translation>Saisissez l’adresse du serveur pour envoyer vos parties.</translation>
    </message>
    <message>
        <source>Choose the name you go by online.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps</extracomment>
        <translation>Choisissez le nom que vous utiliserez en ligne.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps</extracomment>
        <translation>Ce nom est déjà pris par un autre joueur&#x202f;; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The server does not take this name: %1</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence</extracomment>
        <translation>Le serveur n’accepte pas ce nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps</extracomment>
        <translation>Le serveur est injoignable, le nom n’a donc pas pu être vérifié. Appuyez de nouveau sur OK pour le garder sans vérification&#xa0;: le serveur le vérifiera avec votre première partie.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <extracomment>Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps</extracomment>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Your choice could not be saved in %1.</source>
        <extracomment>Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file</extracomment>
        <translation>Votre choix n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>&amp;Online Hall of Fame...</source>
        <extracomment>Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text</extracomment>
        <translation>Meilleurs scores en &amp;ligne...</translation>
    </message>
</context>
<context>
    <name>OnlineHall</name>
    <message>
        <source>World rank %1 in Granny Mode</source>
        <translation>Rang mondial %1 en mode mamie</translation>
    </message>
    <message>
        <source>World rank %1</source>
        <translation>Rang mondial %1</translation>
    </message>
    <message>
        <source>The world Hall of Fame verified your round of %1 points.</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player&apos;s best; %1 is its score; one line at most: the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>Les meilleurs scores mondiaux ont vérifié votre partie de %1 points.</translation>
    </message>
    <message>
        <source>The world Hall of Fame refused your round: %1</source>
        <extracomment>Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server&apos;s own sentence (in English); wraps, the play field&apos;s width, 320 px at 1× (10 pt)</extracomment>
        <translation>Les meilleurs scores mondiaux ont refusé votre partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose a name.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when it is empty; wraps</extracomment>
        <translation>Choisissez un nom.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps</extracomment>
        <translation>Le fichier des réglages n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>This name is taken by another player; choose another.</source>
        <translation>Ce nom est déjà pris par un autre joueur&#x202f;; choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>OnlineSettings</name>
    <message>
        <source>The address must begin with https:// (http:// only for this computer, localhost).</source>
        <extracomment>Under the server&apos;s address in the Online Hall of Fame dialog when it cannot be used; wraps</extracomment>
        <translation>L’adresse doit commencer par https:// (http:// seulement pour cet ordinateur, localhost).</translation>
    </message>
    <message>
        <source>A name online cannot hold control characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nom en ligne ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A name online has at most 20 characters.</source>
        <extracomment>Under the name in the Online Hall of Fame dialog; wraps</extracomment>
        <translation>Un nom en ligne compte au plus 20 caractères.</translation>
    </message>
</context>
<context>
    <name>ReplayPlayer</name>
    <message>
        <source>It cannot be read: %1.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is the system&apos;s reason</extracomment>
        <translation>Impossible de la lire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not text.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Ce n’est pas une rediffusion de Skerrow&#xa0;: ce n’est pas du texte.</translation>
    </message>
    <message>
        <source>It was made by Skerrow %1, a newer version than this one (%2).</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers</extracomment>
        <translation>Elle a été créée par Skerrow %1, une version plus récente que celle-ci (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Watch Last Round</source>
        <extracomment>Game menu item: plays the last round again in the window; the menu widens with its text</extracomment>
        <translation>&amp;Revoir la dernière partie</translation>
    </message>
    <message>
        <source>Watch a &amp;Replay...</source>
        <extracomment>Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text</extracomment>
        <translation>Regarder une re&amp;diffusion...</translation>
    </message>
    <message>
        <source>There is no round to watch yet: every round you play is kept until the next one.</source>
        <extracomment>Message box of Watch Last Round before any round was kept; wraps</extracomment>
        <translation>Il n’y a pas encore de partie à revoir&#xa0;: chaque partie jouée est gardée jusqu’à la suivante.</translation>
    </message>
    <message>
        <source>Watch a Replay</source>
        <extracomment>Title of the desktop&apos;s file dialog of Watch a Replay, a window of 500 px or more: room to spare</extracomment>
        <translation>Regarder une rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.sim);;All files (*)</source>
        <extracomment>File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns</extracomment>
        <translation>Rediffusions (*.sim);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The replay %1 cannot be played.

%2</source>
        <extracomment>Message box when a replay is refused; wraps. %1 is the file name, %2 why</extracomment>
        <translation>La rediffusion %1 ne peut pas être lue.

%2</translation>
    </message>
    <message>
        <source>Replay over: press any key to go back</source>
        <extracomment>Status line in the menu bar&apos;s place when a replay has played to its end; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Rediffusion finie&#xa0;: appuyez sur une touche</translation>
    </message>
    <message>
        <source>Replay paused: F3 resumes, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay is paused; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>En pause&#xa0;: F3 reprend, autre touche&#xa0;: quitter</translation>
    </message>
    <message>
        <source>Replay: F3 pauses, other keys end it</source>
        <extracomment>Status line in the menu bar&apos;s place while a replay plays; one line in the desktop&apos;s font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short</extracomment>
        <translation>Rediffusion&#xa0;: F3 pause, autre touche&#xa0;: quitter</translation>
    </message>
    <message>
        <source>It is %1 MB; a replay may be at most 4 MB.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps). %1 is its size in MB</extracomment>
        <translation>Elle fait %1&#xa0;Mo&#x202f;; une rediffusion peut faire au plus 4&#xa0;Mo.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.</source>
        <extracomment>Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language&apos;s quotes</extracomment>
        <translation>Ce n’est pas une rediffusion de Skerrow&#xa0;: sa première ligne n’est pas «&#xa0;# Skerrow 2 replay&#xa0;».</translation>
    </message>
    <message>
        <source>It is damaged: its version line does not hold a version number.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Elle est endommagée&#xa0;: sa ligne de version ne contient pas de numéro de version.</translation>
    </message>
    <message>
        <source>It is incomplete: it stops at line %1.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>Elle est incomplète&#xa0;: elle s’arrête à la ligne %1.</translation>
    </message>
    <message>
        <source>It is not a Skerrow replay: it is not a file.</source>
        <extracomment>Why a replay cannot be played, under &quot;The replay FILE cannot be played.&quot; (message box; wraps): a folder, a named pipe or a device was chosen</extracomment>
        <translation>Ce n’est pas une rediffusion de Skerrow&#xa0;: ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Line %1 of its header cannot be read.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 is a line number</extracomment>
        <translation>La ligne %1 de son en-tête est illisible.</translation>
    </message>
    <message>
        <source>It was played under other rules (%1) than this version&apos;s (%2): it would play as a different game.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)</extracomment>
        <translation>Elle a été jouée selon d’autres règles (%1) que celles de cette version (%2)&#xa0;: elle se jouerait comme un autre jeu.</translation>
    </message>
    <message>
        <source>It holds no round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Elle ne contient aucune partie.</translation>
    </message>
    <message>
        <source>It holds more than one round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Elle contient plus d’une partie.</translation>
    </message>
    <message>
        <source>Its header does not say the score, level and player of its round.</source>
        <extracomment>Why a replay cannot be played (message box; wraps)</extracomment>
        <translation>Son en-tête n’indique pas le score, le niveau et le joueur de sa partie.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims %1 points, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are scores</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il annonce %1 points, la partie en donne %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it claims level %1, the round ends at level %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il annonce le niveau %1, la partie se termine au niveau %2.</translation>
    </message>
    <message>
        <source>Its header does not match its round: it names the player %1, the round gives %2.</source>
        <extracomment>Why a replay cannot be played (message box; wraps); %1 and %2 are players&apos; names in quotes, or &quot;&quot; for none</extracomment>
        <translation>Son en-tête ne correspond pas à sa partie&#xa0;: il nomme le joueur %1, la partie donne %2.</translation>
    </message>
</context>
<context>
    <name>WorldHallDialog</name>
    <message>
        <source>W&amp;orld Hall of Fame...</source>
        <extracomment>Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text</extracomment>
        <translation>Meilleurs scores m&amp;ondiaux...</translation>
    </message>
    <message>
        <source>&amp;Granny Mode</source>
        <translation>&amp;Mode mamie</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>World Hall of Fame</source>
        <extracomment>Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons</extracomment>
        <translation>Meilleurs scores mondiaux</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; places on the board; about 50 px</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>World Hall of Fame dialog: column of the players&apos; names online, about 200 px: takes the room the others leave</extracomment>
        <translation>Nom</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>World Hall of Fame dialog: the button that downloads the chosen row&apos;s round and plays it; about 100 px</extracomment>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>The world Hall of Fame cannot be reached.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server does not answer; wraps</extracomment>
        <translation>Le serveur des meilleurs scores mondiaux est injoignable.</translation>
    </message>
    <message>
        <source>The world Hall of Fame sent an answer this game cannot read.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the server&apos;s answer cannot be read; wraps</extracomment>
        <translation>Le serveur des meilleurs scores mondiaux a envoyé une réponse que le jeu ne sait pas lire.</translation>
    </message>
    <message>
        <source>World Hall of Fame, %1</source>
        <extracomment>World Hall of Fame dialog: the table&apos;s name for a screen reader, not shown; %1 is the board, Normal or Granny Mode</extracomment>
        <translation>Meilleurs scores mondiaux, %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the server is asked; wraps</extracomment>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>No rounds on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the line under the table when the board has no rounds; wraps</extracomment>
        <translation>Aucune partie dans ce classement pour l’instant.</translation>
    </message>
    <message>
        <source>Downloading the replay…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while a round&apos;s replay is downloaded; wraps</extracomment>
        <translation>Téléchargement de la rediffusion…</translation>
    </message>
    <message>
        <source>Your best: rank %1 with %2 points.</source>
        <extracomment>World Hall of Fame dialog: the player&apos;s own best on the board shown; wraps. %1 is the rank, %2 the score</extracomment>
        <translation>Votre meilleur score&#xa0;: rang %1 avec %2 points.</translation>
    </message>
    <message>
        <source>You have no round on this board yet.</source>
        <extracomment>World Hall of Fame dialog: the player has no verified round on the board shown; wraps</extracomment>
        <translation>Vous n’avez encore aucune partie dans ce classement.</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3 points, level %4, %5</source>
        <extracomment>World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player&apos;s name, %3 the score, %4 the level, %5 the date</extracomment>
        <translation>Rang %1&#xa0;: %2, %3 points, niveau %4, %5</translation>
    </message>
    <message>
        <source>The replay cannot be kept: %1</source>
        <extracomment>World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system&apos;s reason</extracomment>
        <translation>La rediffusion ne peut pas être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…</source>
        <extracomment>World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them</extracomment>
        <translation>Participez d’abord&#xa0;: choisissez un serveur et cochez «&#xa0;Envoyer mes parties&#xa0;» dans Options, Meilleurs scores en ligne…</translation>
    </message>
</context>
</TS>
