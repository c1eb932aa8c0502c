<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>WebPages</name>
    <message>
        <source>Skerrow World Hall of Fame</source>
        <extracomment>Web page: the Hall of Fame&apos;s name, the page&apos;s title and main heading (wraps on a phone)</extracomment>
        <translation>Meilleurs scores mondiaux de Skerrow</translation>
    </message>
    <message>
        <source>The best round of each player, every one verified by replaying it with the game&apos;s own rules.</source>
        <extracomment>Web page, under the title: what the tables hold (wraps)</extracomment>
        <translation>La meilleure partie de chaque joueur, chacune vérifiée en la rejouant avec les règles du jeu lui-même.</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <extracomment>Web page: heading of the table of rounds played at normal speed (wraps)</extracomment>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Granny Mode</source>
        <extracomment>Web page: heading of the table of rounds played in Granny Mode (wraps)</extracomment>
        <translation>Mode mamie</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Web page, table column and round page label: a round&apos;s place on its table (narrow column, about 5 characters; the column widens with its text)</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Web page, table column: the player&apos;s name; the column widens with its text</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Web page, table column and round page: the round&apos;s score; the column widens with its text</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Web page, table column: the level the round reached (narrow, about 6 characters); the column widens with its text</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Web page, table column and round page: when the round was played; the column widens with its text</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>No verified round yet.</source>
        <extracomment>Web page, in place of a table that has no round yet (wraps)</extracomment>
        <translation>Aucune partie vérifiée pour l’instant.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <extracomment>Round page: its title and heading; %1 is the round&apos;s number (the page wraps it)</extracomment>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>Round page, label: the player&apos;s name (the page wraps it)</extracomment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Round page, label: which table the round belongs to (normal speed or Granny Mode) (the page wraps it)</extracomment>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Level reached</source>
        <extracomment>Round page, label: the level the round reached (the page wraps it)</extracomment>
        <translation>Niveau atteint</translation>
    </message>
    <message>
        <source>Starting level</source>
        <extracomment>Round page, label: the level the round started at (the game&apos;s Starting Level) (the page wraps it)</extracomment>
        <translation>Niveau de départ</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Round page, label: how long the round lasted (minutes:seconds) (the page wraps it)</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Verified</source>
        <extracomment>Round page, label: whether the server has checked the round by replaying it (the page wraps it)</extracomment>
        <translation>Vérifiée</translation>
    </message>
    <message>
        <source>Yes: the replay gives this score</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: it reproduced its score (the page wraps it)</extracomment>
        <translation>Oui&#xa0;: la rediffusion donne ce score</translation>
    </message>
    <message>
        <source>Not yet: waiting to be replayed</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: the round waits in the queue (the page wraps it)</extracomment>
        <translation>Pas encore&#xa0;: en attente d’être rejouée</translation>
    </message>
    <message>
        <source>No, rejected: %1</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: the replay did not hold up; %1 is the server&apos;s reason, in English (the page wraps it)</extracomment>
        <translation>Non, refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>not on the table</source>
        <extracomment>Round page, the value beside &quot;Rank&quot; for a round that is not its player&apos;s best (or not verified) (the page wraps it)</extracomment>
        <translation>absente du tableau</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <extracomment>Round page: link that downloads the round&apos;s replay file (the page wraps it)</extracomment>
        <translation>Télécharger la rediffusion</translation>
    </message>
    <message>
        <source>Back to the Hall of Fame</source>
        <extracomment>Round page: link back to the tables (the page wraps it)</extracomment>
        <translation>Retour aux meilleurs scores</translation>
    </message>
    <message>
        <source>There is no such round.</source>
        <extracomment>Error page: a round number that the server does not know (a heading; wraps)</extracomment>
        <translation>Cette partie n’existe pas.</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Web page: label of the list of languages, read out by screen readers (not shown on the page)</extracomment>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Anyone can check a replay with skerrow-sim --verify FILE.</source>
        <extracomment>Web page footer: how to check a round oneself; skerrow-sim --verify is a command, keep it as it is (wraps)</extracomment>
        <translation>Chacun peut vérifier une rediffusion avec skerrow-sim --verify FICHIER.</translation>
    </message>
</context>
</TS>
