<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>WebPage</name>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Use this seed</source>
        <translation>Usar esta semilla</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: the sheet stays as it was.</source>
        <extracomment>%1 is what the visitor gave as a seed, %2 the largest seed.</extracomment>
        <translation>La semilla «%1» no es un número entero de 0 a %2: la hoja se queda como estaba.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which Korvellin needs.</source>
        <translation>Este navegador no puede ejecutar WebAssembly, que Korvellin necesita.</translation>
    </message>
    <message>
        <source>Korvellin needs JavaScript and WebAssembly.</source>
        <translation>Korvellin necesita JavaScript y WebAssembly.</translation>
    </message>
    <message>
        <source>Many names at once</source>
        <translation>Muchos nombres a la vez</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>The number of entries to make.</extracomment>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The format of the lines of a name sheet, as plain text.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Names only</source>
        <extracomment>The format of each entry&apos;s full name (and secret name), one a line.</extracomment>
        <translation>Solo nombres</translation>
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
        <translation>Género</translation>
    </message>
    <message>
        <source>Either, drawn for each entry</source>
        <extracomment>Beside Male and Female: each entry draws its own gender.</extracomment>
        <translation>Cualquiera, sorteado para cada entrada</translation>
    </message>
    <message>
        <source>Clean: no slurs or obscenities</source>
        <translation>Limpio: sin insultos ni obscenidades</translation>
    </message>
    <message>
        <source>No entry twice</source>
        <translation>Ninguna entrada repetida</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>In the empty seed field: a new seed is taken.</extracomment>
        <translation>nueva</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Primera entrada</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Entries made</source>
        <extracomment>The name of the progress bar.</extracomment>
        <translation>Entradas creadas</translation>
    </message>
    <message>
        <source>The number of entries &apos;%1&apos; is not a whole number from 1 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the number of entries, %2 the largest.</extracomment>
        <translation>El número de entradas «%1» no es un número entero de 1 a %2: no se ha creado nada.</translation>
    </message>
    <message>
        <source>The first entry &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the first entry, %2 the largest.</extracomment>
        <translation>La primera entrada «%1» no es un número entero de 0 a %2: no se ha creado nada.</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>As the sheet&apos;s bad seed: %1 is what the visitor gave, %2 the largest seed.</extracomment>
        <translation>La semilla «%1» no es un número entero de 0 a %2: no se ha creado nada.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was downloaded.</source>
        <translation>Cancelado: no se ha descargado nada.</translation>
    </message>
    <message>
        <source>The batch could not be made: %1</source>
        <extracomment>%1 is the browser&apos;s own description of what went wrong.</extracomment>
        <translation>No se han podido crear las entradas: %1</translation>
    </message>
    <message>
        <source>People</source>
        <extracomment>The list of peoples whose names the sheet holds (the dwarves, elves, ...).</extracomment>
        <translation>Pueblo</translation>
    </message>
    <message>
        <source>Your own name set</source>
        <extracomment>A file input: a name set file of the visitor&apos;s own.</extracomment>
        <translation>Tu propio conjunto de nombres</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the name of the file the visitor picked.</extracomment>
        <translation>%1: no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>%n entries downloaded (seed %1).</source>
        <extracomment>%n is the number of entries, %1 the seed that makes them again.</extracomment>
        <translation>
            <numerusform>%n entrada descargada (semilla %1).</numerusform>
            <numerusform>%n entradas descargadas (semilla %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::SheetError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>No se han podido guardar los datos</translation>
    </message>
    <message>
        <source>Cannot start printing on the chosen printer</source>
        <translation>No se puede iniciar la impresión en la impresora elegida</translation>
    </message>
    <message>
        <source>The print was stopped, but its job could not be withdrawn</source>
        <translation>Se detuvo la impresión, pero no se pudo retirar su trabajo</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>No se ha podido imprimir</translation>
    </message>
    <message>
        <source>The print system does not answer</source>
        <translation>El sistema de impresión no responde</translation>
    </message>
    <message>
        <source>The printer takes no jobs now</source>
        <translation>La impresora no acepta trabajos en este momento</translation>
    </message>
    <message>
        <source>The file is incomplete; what it held before is kept in %1</source>
        <translation>El archivo está incompleto; lo que contenía antes se conserva en %1</translation>
    </message>
    <message>
        <source>Cannot save over %1, which is not an ordinary file</source>
        <translation>No se puede sobrescribir %1 porque no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write to the folder %1</source>
        <translation>No se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>The file is incomplete: %1</source>
        <translation>El archivo está incompleto: %1</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::CommandRunner</name>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>La orden ha fallado por un motivo desconocido.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::PrintProgressDialog</name>
    <message>
        <source>Printing the names...</source>
        <translation>Imprimiendo los nombres…</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::SheetEditor</name>
    <message>
        <source>The sheet cannot hold that much text</source>
        <translation>La hoja de nombres no admite tanto texto</translation>
    </message>
    <message numerus="yes">
        <source>The longest paragraph would be %Ln characters long.</source>
        <translation>
            <numerusform>El párrafo más largo tendría %Ln carácter.</numerusform>
            <numerusform>El párrafo más largo tendría %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln characters fit in one paragraph.</source>
        <translation>
            <numerusform>En un párrafo cabe como mucho %Ln carácter.</numerusform>
            <numerusform>En un párrafo caben como mucho %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With it, the sheet would be about %Ln lines long.</source>
        <translation>
            <numerusform>Con este texto, la hoja tendría aproximadamente %Ln línea.</numerusform>
            <numerusform>Con este texto, la hoja tendría aproximadamente %Ln líneas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most about %Ln lines fit.</source>
        <translation>
            <numerusform>Como mucho cabe aproximadamente %Ln línea.</numerusform>
            <numerusform>Como mucho caben aproximadamente %Ln líneas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB can be pasted at once.</source>
        <translation>
            <numerusform>Como mucho se puede pegar %Ln KB de una vez.</numerusform>
            <numerusform>Como mucho se pueden pegar %Ln KB de una vez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This formatted text is %Ln KB.</source>
        <translation>
            <numerusform>Este texto con formato ocupa %Ln KB.</numerusform>
            <numerusform>Este texto con formato ocupa %Ln KB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The formatted text is too large to paste</source>
        <translation>El texto con formato es demasiado grande para pegarlo</translation>
    </message>
    <message>
        <source>The text was pasted without its formatting</source>
        <translation>El texto se ha pegado sin su formato</translation>
    </message>
    <message numerus="yes">
        <source>Its formatting takes %Ln KB.</source>
        <translation>
            <numerusform>Su formato ocupa %Ln KB.</numerusform>
            <numerusform>Su formato ocupa %Ln KB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB of formatting can be read at once.</source>
        <translation>
            <numerusform>Como mucho se puede leer %Ln KB de formato de una vez.</numerusform>
            <numerusform>Como mucho se pueden leer %Ln KB de formato de una vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::ui::StockButton</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TForm1</name>
    <message>
        <source>Generate names</source>
        <translation>Generar nombres</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar Korvellin…</translation>
    </message>
    <message>
        <source>Configure program</source>
        <translation>Configurar Korvellin</translation>
    </message>
    <message>
        <source>Clear names</source>
        <translation>Borrar nombres</translation>
    </message>
    <message>
        <source>Erase names</source>
        <translation>Borrar nombres</translation>
    </message>
    <message>
        <source>Save names...</source>
        <translation>Guardar nombres…</translation>
    </message>
    <message>
        <source>Save names</source>
        <translation>Guardar nombres</translation>
    </message>
    <message>
        <source>Print names...</source>
        <translation>Imprimir nombres…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de Korvellin</translation>
    </message>
    <message>
        <source>Fille</source>
        <extracomment>The File menu; &quot;Fille&quot; is how the English has always spelt it.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Print names</source>
        <translation>Imprimir nombres</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Archivos de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Name sheet</source>
        <translation>Hoja de nombres</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the dialog that saves the sheet.</extracomment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>That dialog&apos;s button that saves; &amp; marks its access key.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>A line in Dethek runes repeats the secret name above it</source>
        <translation>Una línea en runas Dethek repite el nombre secreto que la precede</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmAbout</name>
    <message>
        <source>Program first published at %1</source>
        <extracomment>%1 is the address of the web site.</extracomment>
        <translation>Programa publicado por primera vez en %1</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca de Korvellin</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>Between the program&apos;s name and its author&apos;s, each on a line of its own.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>Ostrevane maintained that all dwarves have a secret name that they disclose only to others of the same race.   It is common for them to call others by this secret name when people of a different race are out of earshot.</source>
        <translation>Ostrevane sostenía que todos los enanos tienen un nombre secreto que solo revelan a los de su propia raza.   Cuando no hay nadie de otra raza que pueda oírlos, suelen llamarse entre ellos por ese nombre secreto.</translation>
    </message>
    <message>
        <source>This program, therefore,  includes a facility which allows this secret name to be generated and displayed in Dethek   After all, who am I to argue with such a man.</source>
        <translation>Por eso este programa también puede generar ese nombre secreto y mostrarlo en runas Dethek.   Al fin y al cabo, ¿quién soy yo para llevarle la contraria a semejante hombre?</translation>
    </message>
    <message>
        <source>Portrait of a dwarf</source>
        <translation>Retrato de un enano</translation>
    </message>
    <message>
        <source>A dwarf in a horned helmet, with a long braided red-brown beard</source>
        <translation>Un enano con casco de cuernos y una larga barba trenzada de color castaño rojizo</translation>
    </message>
    <message>
        <source>the Korvellin developers</source>
        <extracomment>The author when the build names none, on a line of its own below &quot;by&quot;, which it continues.</extracomment>
        <translation>los desarrolladores de Korvellin</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfigure</name>
    <message>
        <source>Configuration</source>
        <translation>Configurar Korvellin</translation>
    </message>
    <message>
        <source>  Options   </source>
        <extracomment>Keep the spaces around the word: the design pads the title with them.</extracomment>
        <translation>  Opciones   </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Generate secret names</source>
        <translation>Generar nombres secretos</translation>
    </message>
    <message>
        <source>Show translation in Dethek</source>
        <translation>Mostrar también en runas Dethek</translation>
    </message>
    <message>
        <source>In order to see the secret name in Dethek, you must have the font installed on your computer.   This font is included with the standard distribution of this program</source>
        <translation>Para ver el nombre secreto en runas Dethek, debe tener instalada la fuente en su equipo.   Esta fuente se incluye en la distribución estándar de este programa.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfirm</name>
    <message>
        <source>Confirmation required ...</source>
        <translation>Se requiere confirmación…</translation>
    </message>
    <message>
        <source>Confirmation of this action is required</source>
        <translation>Esta acción requiere confirmación</translation>
    </message>
    <message>
        <source>Please confirm that you wish to clear the current list of names</source>
        <translation>Confirme que desea borrar la lista actual de nombres</translation>
    </message>
    <message>
        <source>Any unsaved data will be lost</source>
        <translation>Se perderán los datos no guardados</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please confirm that you wish to exit the program</source>
        <translation>Confirme que desea salir del programa</translation>
    </message>
</context>
</TS>
