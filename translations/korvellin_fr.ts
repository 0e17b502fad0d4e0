<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>WebPage</name>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Use this seed</source>
        <translation>Utiliser cette graine</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: the sheet stays as it was.</source>
        <extracomment>%1 is what the visitor gave as a seed, %2 the largest seed.</extracomment>
        <translation>La graine «&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à %2&#xa0;: la feuille reste telle qu’elle était.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which Korvellin needs.</source>
        <translation>Ce navigateur ne peut pas exécuter WebAssembly, dont Korvellin a besoin.</translation>
    </message>
    <message>
        <source>Korvellin needs JavaScript and WebAssembly.</source>
        <translation>Korvellin a besoin de JavaScript et de WebAssembly.</translation>
    </message>
    <message>
        <source>Many names at once</source>
        <translation>Beaucoup de noms d’un coup</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>The number of entries to make.</extracomment>
        <translation>Nombre d’entrées</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The format of the lines of a name sheet, as plain text.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Names only</source>
        <extracomment>The format of each entry&apos;s full name (and secret name), one a line.</extracomment>
        <translation>Noms seuls</translation>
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
        <translation>Genre</translation>
    </message>
    <message>
        <source>Either, drawn for each entry</source>
        <extracomment>Beside Male and Female: each entry draws its own gender.</extracomment>
        <translation>L’un ou l’autre, tiré pour chaque entrée</translation>
    </message>
    <message>
        <source>Clean: no slurs or obscenities</source>
        <translation>Propre&#xa0;: ni insultes ni obscénités</translation>
    </message>
    <message>
        <source>No entry twice</source>
        <translation>Aucune entrée en double</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>In the empty seed field: a new seed is taken.</extracomment>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Entries made</source>
        <extracomment>The name of the progress bar.</extracomment>
        <translation>Entrées créées</translation>
    </message>
    <message>
        <source>The number of entries &apos;%1&apos; is not a whole number from 1 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the number of entries, %2 the largest.</extracomment>
        <translation>Le nombre d’entrées «&#xa0;%1&#xa0;» n’est pas un nombre entier de 1 à %2&#xa0;: rien n’a été créé.</translation>
    </message>
    <message>
        <source>The first entry &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the first entry, %2 the largest.</extracomment>
        <translation>La première entrée «&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à %2&#xa0;: rien n’a été créé.</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>As the sheet&apos;s bad seed: %1 is what the visitor gave, %2 the largest seed.</extracomment>
        <translation>La graine «&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à %2&#xa0;: rien n’a été créé.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was downloaded.</source>
        <translation>Annulé&#xa0;: rien n’a été téléchargé.</translation>
    </message>
    <message>
        <source>The batch could not be made: %1</source>
        <extracomment>%1 is the browser&apos;s own description of what went wrong.</extracomment>
        <translation>Les entrées n’ont pas pu être créées&#xa0;: %1</translation>
    </message>
    <message>
        <source>People</source>
        <extracomment>The list of peoples whose names the sheet holds (the dwarves, elves, ...).</extracomment>
        <translation>Peuple</translation>
    </message>
    <message>
        <source>Your own name set</source>
        <extracomment>A file input: a name set file of the visitor&apos;s own.</extracomment>
        <translation>Votre propre jeu de noms</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the name of the file the visitor picked.</extracomment>
        <translation>%1&#xa0;: illisible</translation>
    </message>
    <message numerus="yes">
        <source>%n entries downloaded (seed %1).</source>
        <extracomment>%n is the number of entries, %1 the seed that makes them again.</extracomment>
        <translation>
            <numerusform>%n entrée téléchargée (graine %1).</numerusform>
            <numerusform>%n entrées téléchargées (graine %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::SheetError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Échec de l’enregistrement des données</translation>
    </message>
    <message>
        <source>Cannot start printing on the chosen printer</source>
        <translation>Impossible de lancer l’impression sur l’imprimante choisie</translation>
    </message>
    <message>
        <source>The print was stopped, but its job could not be withdrawn</source>
        <translation>L’impression a été arrêtée, mais sa tâche n’a pas pu être retirée</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>L’impression a échoué</translation>
    </message>
    <message>
        <source>The print system does not answer</source>
        <translation>Le système d’impression ne répond pas</translation>
    </message>
    <message>
        <source>The printer takes no jobs now</source>
        <translation>L’imprimante n’accepte pas de travaux pour le moment</translation>
    </message>
    <message>
        <source>The file is incomplete; what it held before is kept in %1</source>
        <translation>Le fichier est incomplet&#x202f;; son contenu précédent est conservé dans %1</translation>
    </message>
    <message>
        <source>Cannot save over %1, which is not an ordinary file</source>
        <translation>Impossible de remplacer %1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write to the folder %1</source>
        <translation>Impossible d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>The file is incomplete: %1</source>
        <translation>Le fichier est incomplet&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::CommandRunner</name>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>La commande a échoué pour une raison inconnue.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::PrintProgressDialog</name>
    <message>
        <source>Printing the names...</source>
        <translation>Impression des noms…</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::SheetEditor</name>
    <message>
        <source>The sheet cannot hold that much text</source>
        <translation>La feuille de noms ne peut pas contenir autant de texte</translation>
    </message>
    <message numerus="yes">
        <source>The longest paragraph would be %Ln characters long.</source>
        <translation>
            <numerusform>Le plus long paragraphe ferait %Ln caractère.</numerusform>
            <numerusform>Le plus long paragraphe ferait %Ln caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln characters fit in one paragraph.</source>
        <translation>
            <numerusform>Un paragraphe contient au plus %Ln caractère.</numerusform>
            <numerusform>Un paragraphe contient au plus %Ln caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With it, the sheet would be about %Ln lines long.</source>
        <translation>
            <numerusform>Avec ce texte, la feuille compterait environ %Ln ligne.</numerusform>
            <numerusform>Avec ce texte, la feuille compterait environ %Ln lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most about %Ln lines fit.</source>
        <translation>
            <numerusform>Elle peut contenir au plus environ %Ln ligne.</numerusform>
            <numerusform>Elle peut contenir au plus environ %Ln lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB can be pasted at once.</source>
        <translation>
            <numerusform>On ne peut en coller que %Ln Ko au plus à la fois.</numerusform>
            <numerusform>On ne peut en coller que %Ln Ko au plus à la fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This formatted text is %Ln KB.</source>
        <translation>
            <numerusform>Ce texte mis en forme fait %Ln Ko.</numerusform>
            <numerusform>Ce texte mis en forme fait %Ln Ko.</numerusform>
        </translation>
    </message>
    <message>
        <source>The formatted text is too large to paste</source>
        <translation>Le texte mis en forme est trop volumineux pour être collé</translation>
    </message>
    <message>
        <source>The text was pasted without its formatting</source>
        <translation>Le texte a été collé sans sa mise en forme</translation>
    </message>
    <message numerus="yes">
        <source>Its formatting takes %Ln KB.</source>
        <translation>
            <numerusform>Sa mise en forme fait %Ln Ko.</numerusform>
            <numerusform>Sa mise en forme fait %Ln Ko.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB of formatting can be read at once.</source>
        <translation>
            <numerusform>On ne peut en lire que %Ln Ko au plus à la fois.</numerusform>
            <numerusform>On ne peut en lire que %Ln Ko au plus à la fois.</numerusform>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TForm1</name>
    <message>
        <source>Generate names</source>
        <translation>Générer des noms</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer Korvellin…</translation>
    </message>
    <message>
        <source>Configure program</source>
        <translation>Configurer Korvellin</translation>
    </message>
    <message>
        <source>Clear names</source>
        <translation>Effacer les noms</translation>
    </message>
    <message>
        <source>Erase names</source>
        <translation>Effacer les noms</translation>
    </message>
    <message>
        <source>Save names...</source>
        <translation>Enregistrer les noms…</translation>
    </message>
    <message>
        <source>Save names</source>
        <translation>Enregistrer les noms</translation>
    </message>
    <message>
        <source>Print names...</source>
        <translation>Imprimer les noms…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos de Korvellin</translation>
    </message>
    <message>
        <source>Fille</source>
        <extracomment>The File menu; &quot;Fille&quot; is how the English has always spelt it.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Print names</source>
        <translation>Imprimer les noms</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Fichiers RTF (*.rtf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Name sheet</source>
        <translation>Feuille de noms</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the dialog that saves the sheet.</extracomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>That dialog&apos;s button that saves; &amp; marks its access key.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>A line in Dethek runes repeats the secret name above it</source>
        <translation>Une ligne en runes Dethek répète le nom secret qui la précède</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmAbout</name>
    <message>
        <source>Program first published at %1</source>
        <extracomment>%1 is the address of the web site.</extracomment>
        <translation>Programme publié pour la première fois sur %1</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos de Korvellin</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>Between the program&apos;s name and its author&apos;s, each on a line of its own.</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <source>Ostrevane maintained that all dwarves have a secret name that they disclose only to others of the same race.   It is common for them to call others by this secret name when people of a different race are out of earshot.</source>
        <translation>Ostrevane affirmait que tous les nains possèdent un nom secret qu’ils ne révèlent qu’aux membres de leur peuple.   Entre eux, quand aucune oreille étrangère ne traîne, ils aiment s’appeler par ce nom secret.</translation>
    </message>
    <message>
        <source>This program, therefore,  includes a facility which allows this secret name to be generated and displayed in Dethek   After all, who am I to argue with such a man.</source>
        <translation>C’est pourquoi ce programme sait aussi inventer ce nom secret et l’afficher en runes Dethek.   Après tout, qui suis-je pour contredire un tel homme&#x202f;?</translation>
    </message>
    <message>
        <source>Portrait of a dwarf</source>
        <translation>Portrait d’un nain</translation>
    </message>
    <message>
        <source>A dwarf in a horned helmet, with a long braided red-brown beard</source>
        <translation>Un nain coiffé d’un casque à cornes, à la longue barbe tressée brun-roux</translation>
    </message>
    <message>
        <source>the Korvellin developers</source>
        <extracomment>The author when the build names none, on a line of its own below &quot;by&quot;, which it continues.</extracomment>
        <translation>les développeurs de Korvellin</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfigure</name>
    <message>
        <source>Configuration</source>
        <translation>Configurer Korvellin</translation>
    </message>
    <message>
        <source>  Options   </source>
        <extracomment>Keep the spaces around the word: the design pads the title with them.</extracomment>
        <translation>  Options   </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>Generate secret names</source>
        <translation>Générer des noms secrets</translation>
    </message>
    <message>
        <source>Show translation in Dethek</source>
        <translation>Afficher aussi en runes Dethek</translation>
    </message>
    <message>
        <source>In order to see the secret name in Dethek, you must have the font installed on your computer.   This font is included with the standard distribution of this program</source>
        <translation>Pour voir le nom secret en runes Dethek, la police doit être installée sur votre ordinateur.   Elle est fournie avec la distribution standard de ce programme.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfirm</name>
    <message>
        <source>Confirmation required ...</source>
        <translation>Confirmation requise…</translation>
    </message>
    <message>
        <source>Confirmation of this action is required</source>
        <translation>Cette action doit être confirmée</translation>
    </message>
    <message>
        <source>Please confirm that you wish to clear the current list of names</source>
        <translation>Veuillez confirmer que vous souhaitez effacer la liste de noms actuelle</translation>
    </message>
    <message>
        <source>Any unsaved data will be lost</source>
        <translation>Les données non enregistrées seront perdues</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please confirm that you wish to exit the program</source>
        <translation>Veuillez confirmer que vous souhaitez quitter le programme</translation>
    </message>
</context>
</TS>
