<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>WebPages</name>
    <message>
        <source>Skerrow World Hall of Fame</source>
        <extracomment>Web page: the Hall of Fame&apos;s name, the page&apos;s title and main heading (wraps on a phone)</extracomment>
        <translation>Skerrow-Weltbestenliste</translation>
    </message>
    <message>
        <source>The best round of each player, every one verified by replaying it with the game&apos;s own rules.</source>
        <extracomment>Web page, under the title: what the tables hold (wraps)</extracomment>
        <translation>Die beste Runde jedes Spielers, jede einzelne geprüft, indem sie nach den Regeln des Spiels selbst wiederholt wurde.</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <extracomment>Web page: heading of the table of rounds played at normal speed (wraps)</extracomment>
        <translation>Normales Tempo</translation>
    </message>
    <message>
        <source>Granny Mode</source>
        <extracomment>Web page: heading of the table of rounds played in Granny Mode (wraps)</extracomment>
        <translation>Oma-Modus</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Web page, table column and round page label: a round&apos;s place on its table (narrow column, about 5 characters; the column widens with its text)</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Web page, table column: the player&apos;s name; the column widens with its text</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Web page, table column and round page: the round&apos;s score; the column widens with its text</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Web page, table column: the level the round reached (narrow, about 6 characters); the column widens with its text</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Web page, table column and round page: when the round was played; the column widens with its text</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No verified round yet.</source>
        <extracomment>Web page, in place of a table that has no round yet (wraps)</extracomment>
        <translation>Noch keine geprüfte Runde.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <extracomment>Round page: its title and heading; %1 is the round&apos;s number (the page wraps it)</extracomment>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>Round page, label: the player&apos;s name (the page wraps it)</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Round page, label: which table the round belongs to (normal speed or Granny Mode) (the page wraps it)</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Level reached</source>
        <extracomment>Round page, label: the level the round reached (the page wraps it)</extracomment>
        <translation>Erreichtes Level</translation>
    </message>
    <message>
        <source>Starting level</source>
        <extracomment>Round page, label: the level the round started at (the game&apos;s Starting Level) (the page wraps it)</extracomment>
        <translation>Startlevel</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Round page, label: how long the round lasted (minutes:seconds) (the page wraps it)</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Verified</source>
        <extracomment>Round page, label: whether the server has checked the round by replaying it (the page wraps it)</extracomment>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Yes: the replay gives this score</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: it reproduced its score (the page wraps it)</extracomment>
        <translation>Ja: Die Wiederholung ergibt diese Punktzahl</translation>
    </message>
    <message>
        <source>Not yet: waiting to be replayed</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: the round waits in the queue (the page wraps it)</extracomment>
        <translation>Noch nicht: wartet auf die Wiederholung</translation>
    </message>
    <message>
        <source>No, rejected: %1</source>
        <extracomment>Round page, the value beside &quot;Verified&quot;: the replay did not hold up; %1 is the server&apos;s reason, in English (the page wraps it)</extracomment>
        <translation>Nein, abgelehnt: %1</translation>
    </message>
    <message>
        <source>not on the table</source>
        <extracomment>Round page, the value beside &quot;Rank&quot; for a round that is not its player&apos;s best (or not verified) (the page wraps it)</extracomment>
        <translation>nicht in der Liste</translation>
    </message>
    <message>
        <source>Download the replay</source>
        <extracomment>Round page: link that downloads the round&apos;s replay file (the page wraps it)</extracomment>
        <translation>Wiederholung herunterladen</translation>
    </message>
    <message>
        <source>Back to the Hall of Fame</source>
        <extracomment>Round page: link back to the tables (the page wraps it)</extracomment>
        <translation>Zurück zur Bestenliste</translation>
    </message>
    <message>
        <source>There is no such round.</source>
        <extracomment>Error page: a round number that the server does not know (a heading; wraps)</extracomment>
        <translation>Diese Runde gibt es nicht.</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Web page: label of the list of languages, read out by screen readers (not shown on the page)</extracomment>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Anyone can check a replay with skerrow-sim --verify FILE.</source>
        <extracomment>Web page footer: how to check a round oneself; skerrow-sim --verify is a command, keep it as it is (wraps)</extracomment>
        <translation>Jeder kann eine Wiederholung mit skerrow-sim --verify DATEI prüfen.</translation>
    </message>
</context>
</TS>
