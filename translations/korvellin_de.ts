<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>WebPage</name>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Use this seed</source>
        <translation>Diesen Startwert verwenden</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: the sheet stays as it was.</source>
        <extracomment>%1 is what the visitor gave as a seed, %2 the largest seed.</extracomment>
        <translation>Der Startwert „%1“ ist keine ganze Zahl von 0 bis %2: Das Namensblatt bleibt, wie es war.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which Korvellin needs.</source>
        <translation>Dieser Browser kann kein WebAssembly ausführen, das Korvellin aber braucht.</translation>
    </message>
    <message>
        <source>Korvellin needs JavaScript and WebAssembly.</source>
        <translation>Korvellin braucht JavaScript und WebAssembly.</translation>
    </message>
    <message>
        <source>Many names at once</source>
        <translation>Viele Namen auf einmal</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>The number of entries to make.</extracomment>
        <translation>Anzahl der Einträge</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The format of the lines of a name sheet, as plain text.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Names only</source>
        <extracomment>The format of each entry&apos;s full name (and secret name), one a line.</extracomment>
        <translation>Nur Namen</translation>
    </message>
    <message>
        <source>TSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Either, drawn for each entry</source>
        <extracomment>Beside Male and Female: each entry draws its own gender.</extracomment>
        <translation>Beliebig, für jeden Eintrag gezogen</translation>
    </message>
    <message>
        <source>Clean: no slurs or obscenities</source>
        <translation>Sauber: keine Beleidigungen oder Obszönitäten</translation>
    </message>
    <message>
        <source>No entry twice</source>
        <translation>Kein Eintrag doppelt</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>In the empty seed field: a new seed is taken.</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Entries made</source>
        <extracomment>The name of the progress bar.</extracomment>
        <translation>Erstellte Einträge</translation>
    </message>
    <message>
        <source>The number of entries &apos;%1&apos; is not a whole number from 1 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the number of entries, %2 the largest.</extracomment>
        <translation>Die Anzahl der Einträge „%1“ ist keine ganze Zahl von 1 bis %2: Es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>The first entry &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the first entry, %2 the largest.</extracomment>
        <translation>Der erste Eintrag „%1“ ist keine ganze Zahl von 0 bis %2: Es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>As the sheet&apos;s bad seed: %1 is what the visitor gave, %2 the largest seed.</extracomment>
        <translation>Der Startwert „%1“ ist keine ganze Zahl von 0 bis %2: Es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was downloaded.</source>
        <translation>Abgebrochen: Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The batch could not be made: %1</source>
        <extracomment>%1 is the browser&apos;s own description of what went wrong.</extracomment>
        <translation>Die Einträge konnten nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>People</source>
        <extracomment>The list of peoples whose names the sheet holds (the dwarves, elves, ...).</extracomment>
        <translation>Volk</translation>
    </message>
    <message>
        <source>Your own name set</source>
        <extracomment>A file input: a name set file of the visitor&apos;s own.</extracomment>
        <translation>Eigener Namenssatz</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the name of the file the visitor picked.</extracomment>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n entries downloaded (seed %1).</source>
        <extracomment>%n is the number of entries, %1 the seed that makes them again.</extracomment>
        <translation>
            <numerusform>%n Eintrag heruntergeladen (Startwert %1).</numerusform>
            <numerusform>%n Einträge heruntergeladen (Startwert %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::SheetError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Die Daten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot start printing on the chosen printer</source>
        <translation>Der Druck auf dem gewählten Drucker kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>The print was stopped, but its job could not be withdrawn</source>
        <translation>Der Druck wurde abgebrochen, aber sein Auftrag ließ sich nicht zurücknehmen</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Der Druck ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The print system does not answer</source>
        <translation>Das Drucksystem antwortet nicht</translation>
    </message>
    <message>
        <source>The printer takes no jobs now</source>
        <translation>Der Drucker nimmt zurzeit keine Aufträge an</translation>
    </message>
    <message>
        <source>The file is incomplete; what it held before is kept in %1</source>
        <translation>Die Datei ist unvollständig; ihr bisheriger Inhalt ist in %1 erhalten</translation>
    </message>
    <message>
        <source>Cannot save over %1, which is not an ordinary file</source>
        <translation>%1 ist keine gewöhnliche Datei und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>Cannot write to the folder %1</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file is incomplete: %1</source>
        <translation>Die Datei ist unvollständig: %1</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::CommandRunner</name>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>Der Befehl ist aus unbekanntem Grund fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::PrintProgressDialog</name>
    <message>
        <source>Printing the names...</source>
        <translation>Die Namen werden gedruckt&#xa0;…</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::SheetEditor</name>
    <message>
        <source>The sheet cannot hold that much text</source>
        <translation>So viel Text fasst das Namensblatt nicht</translation>
    </message>
    <message numerus="yes">
        <source>The longest paragraph would be %Ln characters long.</source>
        <translation>
            <numerusform>Der längste Absatz wäre %Ln Zeichen lang.</numerusform>
            <numerusform>Der längste Absatz wäre %Ln Zeichen lang.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln characters fit in one paragraph.</source>
        <translation>
            <numerusform>Ein Absatz fasst höchstens %Ln Zeichen.</numerusform>
            <numerusform>Ein Absatz fasst höchstens %Ln Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With it, the sheet would be about %Ln lines long.</source>
        <translation>
            <numerusform>Damit wäre das Blatt etwa %Ln Zeile lang.</numerusform>
            <numerusform>Damit wäre das Blatt etwa %Ln Zeilen lang.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most about %Ln lines fit.</source>
        <translation>
            <numerusform>Das Blatt fasst höchstens etwa %Ln Zeile.</numerusform>
            <numerusform>Das Blatt fasst höchstens etwa %Ln Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB can be pasted at once.</source>
        <translation>
            <numerusform>Höchstens %Ln KB lässt sich auf einmal einfügen.</numerusform>
            <numerusform>Höchstens %Ln KB lassen sich auf einmal einfügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This formatted text is %Ln KB.</source>
        <translation>
            <numerusform>Dieser formatierte Text umfasst %Ln KB.</numerusform>
            <numerusform>Dieser formatierte Text umfasst %Ln KB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The formatted text is too large to paste</source>
        <translation>Der formatierte Text ist zu groß zum Einfügen</translation>
    </message>
    <message>
        <source>The text was pasted without its formatting</source>
        <translation>Der Text wurde ohne seine Formatierung eingefügt</translation>
    </message>
    <message numerus="yes">
        <source>Its formatting takes %Ln KB.</source>
        <translation>
            <numerusform>Seine Formatierung umfasst %Ln KB.</numerusform>
            <numerusform>Seine Formatierung umfasst %Ln KB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB of formatting can be read at once.</source>
        <translation>
            <numerusform>Höchstens %Ln KB Formatierung lässt sich auf einmal lesen.</numerusform>
            <numerusform>Höchstens %Ln KB Formatierung lassen sich auf einmal lesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::ui::StockButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TForm1</name>
    <message>
        <source>Generate names</source>
        <translation>Namen erzeugen</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Korvellin einrichten&#xa0;…</translation>
    </message>
    <message>
        <source>Configure program</source>
        <translation>Korvellin einrichten</translation>
    </message>
    <message>
        <source>Clear names</source>
        <translation>Namen löschen</translation>
    </message>
    <message>
        <source>Erase names</source>
        <translation>Namen löschen</translation>
    </message>
    <message>
        <source>Save names...</source>
        <translation>Namen speichern&#xa0;…</translation>
    </message>
    <message>
        <source>Save names</source>
        <translation>Namen speichern</translation>
    </message>
    <message>
        <source>Print names...</source>
        <translation>Namen drucken&#xa0;…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Korvellin</translation>
    </message>
    <message>
        <source>Fille</source>
        <extracomment>The File menu; &quot;Fille&quot; is how the English has always spelt it.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Print names</source>
        <translation>Namen drucken</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Name sheet</source>
        <translation>Namensblatt</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the dialog that saves the sheet.</extracomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>That dialog&apos;s button that saves; &amp; marks its access key.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>A line in Dethek runes repeats the secret name above it</source>
        <translation>Eine Zeile in Dethek-Runen wiederholt den geheimen Namen darüber</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmAbout</name>
    <message>
        <source>Program first published at %1</source>
        <extracomment>%1 is the address of the web site.</extracomment>
        <translation>Das Programm erschien zuerst auf %1</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über Korvellin</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>Between the program&apos;s name and its author&apos;s, each on a line of its own.</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>Ostrevane maintained that all dwarves have a secret name that they disclose only to others of the same race.   It is common for them to call others by this secret name when people of a different race are out of earshot.</source>
        <translation>Ostrevane vertrat die Ansicht, dass jeder Zwerg einen geheimen Namen trägt, den er nur seinesgleichen verrät.   Ist niemand aus einem anderen Volk in Hörweite, reden Zwerge einander gern mit diesem geheimen Namen an.</translation>
    </message>
    <message>
        <source>This program, therefore,  includes a facility which allows this secret name to be generated and displayed in Dethek   After all, who am I to argue with such a man.</source>
        <translation>Deshalb kann dieses Programm auch den geheimen Namen erfinden und ihn in Dethek-Runen anzeigen.   Und wer bin ich schon, einem solchen Mann zu widersprechen?</translation>
    </message>
    <message>
        <source>Portrait of a dwarf</source>
        <translation>Porträt eines Zwergs</translation>
    </message>
    <message>
        <source>A dwarf in a horned helmet, with a long braided red-brown beard</source>
        <translation>Ein Zwerg mit Hörnerhelm und langem, geflochtenem rotbraunem Bart</translation>
    </message>
    <message>
        <source>the Korvellin developers</source>
        <extracomment>The author when the build names none, on a line of its own below &quot;by&quot;, which it continues.</extracomment>
        <translation>den Korvellin-Entwicklern</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfigure</name>
    <message>
        <source>Configuration</source>
        <translation>Korvellin einrichten</translation>
    </message>
    <message>
        <source>  Options   </source>
        <extracomment>Keep the spaces around the word: the design pads the title with them.</extracomment>
        <translation>  Optionen   </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Generate secret names</source>
        <translation>Geheime Namen erzeugen</translation>
    </message>
    <message>
        <source>Show translation in Dethek</source>
        <translation>Auch in Dethek-Runen anzeigen</translation>
    </message>
    <message>
        <source>In order to see the secret name in Dethek, you must have the font installed on your computer.   This font is included with the standard distribution of this program</source>
        <translation>Damit der geheime Name in Dethek-Runen erscheint, muss die Schriftart auf Ihrem Computer installiert sein.   Sie gehört zum normalen Lieferumfang dieses Programms.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfirm</name>
    <message>
        <source>Confirmation required ...</source>
        <translation>Bestätigung erforderlich&#xa0;…</translation>
    </message>
    <message>
        <source>Confirmation of this action is required</source>
        <translation>Diese Aktion muss bestätigt werden</translation>
    </message>
    <message>
        <source>Please confirm that you wish to clear the current list of names</source>
        <translation>Bitte bestätigen Sie, dass Sie die aktuelle Namensliste löschen möchten</translation>
    </message>
    <message>
        <source>Any unsaved data will be lost</source>
        <translation>Nicht gespeicherte Daten gehen verloren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please confirm that you wish to exit the program</source>
        <translation>Bitte bestätigen Sie, dass Sie das Programm beenden möchten</translation>
    </message>
</context>
</TS>
