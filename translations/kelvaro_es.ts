<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleFretPosition</name>
    <message>
        <source>String %1, fret %2</source>
        <translation>Cuerda %1, traste %2</translation>
    </message>
</context>
<context>
    <name>AccessibleFretboard</name>
    <message>
        <source>Fretboard</source>
        <translation>Diapasón</translation>
    </message>
    <message>
        <source>The ball marks string %1, fret %2.</source>
        <translation>La bola marca la cuerda %1, traste %2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNoteWords</name>
    <message>
        <source>C</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>Do sostenido o Re bemol</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>Re sostenido o Mi bemol</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>Fa sostenido o Sol bemol</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>Sol sostenido o La bemol</translation>
    </message>
    <message>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>La sostenido o Si bemol</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <translation>%1 sostenido</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <translation>%1 bemol</translation>
    </message>
    <message>
        <source>%1 double sharp</source>
        <translation>%1 doble sostenido</translation>
    </message>
    <message>
        <source>%1 double flat</source>
        <translation>%1 doble bemol</translation>
    </message>
    <message>
        <source>%1 on the treble clef</source>
        <translation>%1 en clave de sol</translation>
    </message>
    <message>
        <source>%1 on the bass clef</source>
        <translation>%1 en clave de fa</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>AccessiblePictureButton</name>
    <message>
        <source>Answers with this note name.</source>
        <translation>Responde con este nombre de nota.</translation>
    </message>
</context>
<context>
    <name>AccessibleStaff</name>
    <message>
        <source>Staff</source>
        <translation>Pentagrama</translation>
    </message>
    <message>
        <source>No note is shown.</source>
        <translation>No se muestra ninguna nota.</translation>
    </message>
    <message>
        <source>Shows %1.</source>
        <translation>Muestra %1.</translation>
    </message>
    <message>
        <source>Click a line or a space to write a note.</source>
        <translation>Haz clic en una línea o un espacio para escribir una nota.</translation>
    </message>
    <message>
        <source>Past the highest plain note, the pointer and the Up key write higher notes under an 8va line.</source>
        <translation>Por encima de la nota más alta escrita sin línea de octava, el puntero y la tecla Arriba escriben notas más agudas bajo una línea de 8va.</translation>
    </message>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <comment>line</comment>
        <translation>sexta</translation>
    </message>
    <message>
        <source>seventh</source>
        <comment>line</comment>
        <translation>séptima</translation>
    </message>
    <message>
        <source>eighth</source>
        <comment>line</comment>
        <translation>octava</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>en la %1 línea</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>en el %1 espacio</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>justo debajo del pentagrama</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>justo encima del pentagrama</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>en la %1 línea adicional debajo del pentagrama</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>debajo de la %1 línea adicional debajo del pentagrama</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>en la %1 línea adicional encima del pentagrama</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>encima de la %1 línea adicional encima del pentagrama</translation>
    </message>
    <message>
        <source>Bass clef, written an octave above its sound</source>
        <translation>Clave de fa, escrita una octava por encima de su sonido</translation>
    </message>
    <message>
        <source>Treble clef, written an octave above its sound</source>
        <translation>Clave de sol, escrita una octava por encima de su sonido</translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>%1. Shows %2 under an 8va line, %3.</source>
        <translation>%1. Muestra %2 bajo una línea de 8va, %3.</translation>
    </message>
    <message>
        <source>%1. Shows %2 %3.</source>
        <translation>%1. Muestra %2 %3.</translation>
    </message>
</context>
<context>
    <name>DrillDescriptions</name>
    <message>
        <source>Name a note shown on the fretboard by clicking its name in the notes circle.</source>
        <translation>Nombra una nota marcada en el diapasón haciendo clic en su nombre en el círculo de notas.</translation>
    </message>
    <message>
        <source>A note is shown in the staff view. Click the corresponding position on the fretboard. If &quot;Force string&quot; option is checked you must click the note on particular string shown next to the note.</source>
        <translation>Se muestra una nota en el pentagrama. Haz clic en la posición correspondiente del diapasón. Si «Forzar cuerda» está activado, debes hacer clic en la cuerda indicada junto a la nota.</translation>
    </message>
    <message>
        <source>Write a note shown on the fretboard by moving mouse up and down in the staff view. Move left from the note for &apos;flat&apos; sign or right for &apos;sharp&apos; sign. Click once to confirm your answer.</source>
        <translation>Escribe la nota marcada en el diapasón moviendo el ratón arriba y abajo por el pentagrama. A la izquierda de la nota obtienes un bemol y a la derecha un sostenido. Un clic confirma la respuesta.</translation>
    </message>
    <message>
        <source>A note is shown in the staff view just for a moment. Click its value on the fretboard. It develops short time memory which is essential for advanced sight reading.</source>
        <translation>Una nota aparece en el pentagrama solo un instante. Haz clic en ella en el diapasón. Desarrolla la memoria a corto plazo, esencial para la lectura a primera vista avanzada.</translation>
    </message>
    <message>
        <source>This drill is boring but really helps to learn the fretboard. A question is shown and you need to click note name as an answer but you don&apos;t have picture of the fretboard to assist you - you must imagine it.</source>
        <translation>Este ejercicio es árido, pero ayuda de verdad a aprender el diapasón. Se indican una cuerda y un traste y debes hacer clic en el nombre de la nota, sin ver el diapasón: tienes que imaginarlo.</translation>
    </message>
    <message>
        <source>A note is played and nothing is shown. Click a position on the fretboard that sounds the same pitch, on any string. Press R or click the staff view to hear the note again. It trains your ear to find on the fretboard what you hear.</source>
        <translation>Suena una nota sin que se muestre nada. Haz clic en una posición del diapasón que suene a la misma altura, en cualquier cuerda. Pulsa R o haz clic en el pentagrama para oírla de nuevo. Entrena el oído para encontrar en el diapasón lo que oyes.</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Keys: type the note name (C, C#, Db...) and press Enter.</source>
        <translation>Teclas: escribe el nombre de la nota (C, C#, Db…) y pulsa Intro.</translation>
    </message>
    <message>
        <source>Keys: Up and Down move the note, Left and Right (or b and #) change its sign, Enter writes it.</source>
        <translation>Teclas: Arriba y Abajo mueven la nota, Izquierda y Derecha (o b y #) cambian su alteración, Intro la escribe.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move the cursor on the fretboard, 1 to %1 jump to a string, Enter answers.</source>
        <translation>Teclas: las flechas mueven el cursor por el diapasón, 1 a %1 saltan a una cuerda, Intro responde.</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor, 1 to %1 jump to a string, Enter answers (outside a drill it plays the note).</source>
        <translation>Las flechas mueven el cursor, 1 a %1 saltan a una cuerda, Intro responde (fuera de un ejercicio toca la nota).</translation>
    </message>
    <message>
        <source>1min (time mode)</source>
        <translation>1 min (por tiempo)</translation>
    </message>
    <message>
        <source>2min (time mode)</source>
        <translation>2 min (por tiempo)</translation>
    </message>
    <message>
        <source>5min (time mode)</source>
        <translation>5 min (por tiempo)</translation>
    </message>
    <message>
        <source>20 questions</source>
        <translation>20 preguntas</translation>
    </message>
    <message>
        <source>50 questions</source>
        <translation>50 preguntas</translation>
    </message>
    <message>
        <source>100 questions</source>
        <translation>100 preguntas</translation>
    </message>
    <message>
        <source>Name note</source>
        <translation>Nombrar nota</translation>
    </message>
    <message>
        <source>Show note</source>
        <translation>Mostrar nota</translation>
    </message>
    <message>
        <source>Write note</source>
        <translation>Escribir nota</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Destello</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Hear note</source>
        <translation>Oír nota</translation>
    </message>
    <message>
        <source>median answer time:</source>
        <translation>tiempo mediano de respuesta:</translation>
    </message>
    <message>
        <source>missed: none</source>
        <translation>falladas: ninguna</translation>
    </message>
    <message>
        <source>median answer time: %1.%2 s</source>
        <translation>tiempo mediano de respuesta: %1,%2 s</translation>
    </message>
    <message>
        <source>string %1, fret %2</source>
        <translation>cuerda %1, traste %2</translation>
    </message>
    <message>
        <source>missed: %1</source>
        <translation>falladas: %1</translation>
    </message>
    <message>
        <source>missed: %1 and %2 more</source>
        <translation>falladas: %1 y %2 más</translation>
    </message>
</context>
<context>
    <name>FretboardOverlay</name>
    <message>
        <source>not asked</source>
        <translation>no preguntado</translation>
    </message>
    <message>
        <source>Each position shows its per cent right.</source>
        <translation>Cada posición muestra su porcentaje de aciertos.</translation>
    </message>
    <message>
        <source>Each position shows its recent median answer time in seconds.</source>
        <translation>Cada posición muestra su tiempo mediano de respuesta reciente en segundos.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Kelvaro is already running on these settings but does not answer (process %1). End that process, then start Kelvaro again.</source>
        <translation>Kelvaro ya se está ejecutando con esta configuración, pero no responde (proceso %1). Termina ese proceso y vuelve a iniciar Kelvaro.</translation>
    </message>
    <message>
        <source>Kelvaro is already running on these settings but does not answer. End that program, then start Kelvaro again.</source>
        <translation>Kelvaro ya se está ejecutando con esta configuración, pero no responde. Termina ese programa y vuelve a iniciar Kelvaro.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings could not be saved to %1 (%2). Your choices stay in effect until Kelvaro is closed.</source>
        <translation>No se pudo guardar la configuración en %1 (%2). Tus opciones siguen vigentes hasta que cierres Kelvaro.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1. Kelvaro starts with the factory settings and leaves that file as it is unless you change a setting and press Ok in the preferences.</source>
        <translation>No se pudo leer la configuración de %1. Kelvaro arranca con los valores de fábrica y deja ese archivo como está, salvo que cambies una opción y pulses Aceptar en las preferencias.</translation>
    </message>
</context>
<context>
    <name>StartCaption</name>
    <message numerus="yes">
        <source>%1 · %n questions</source>
        <translation>
            <numerusform>%1 · %n pregunta</numerusform>
            <numerusform>%1 · %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 1 minute</source>
        <translation>%1 · 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n minutes</source>
        <translation>
            <numerusform>%1 · %n minuto</numerusform>
            <numerusform>%1 · %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWording</name>
    <message>
        <source>total questions:</source>
        <translation>preguntas totales:</translation>
    </message>
    <message>
        <source>remaining questions:</source>
        <translation>preguntas restantes:</translation>
    </message>
    <message>
        <source>correct answers:</source>
        <translation>aciertos:</translation>
    </message>
    <message>
        <source>wrong answers:</source>
        <translation>fallos:</translation>
    </message>
    <message>
        <source>success rate:</source>
        <translation>tasa de acierto:</translation>
    </message>
    <message>
        <source>time remaining:</source>
        <translation>tiempo restante:</translation>
    </message>
    <message>
        <source>time elapsed:</source>
        <translation>tiempo:</translation>
    </message>
    <message>
        <source>total questions: %1</source>
        <translation>preguntas totales: %1</translation>
    </message>
    <message>
        <source>remaining questions: %1</source>
        <translation>preguntas restantes: %1</translation>
    </message>
    <message>
        <source>correct answers: %1</source>
        <translation>aciertos: %1</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>fallos: %1</translation>
    </message>
    <message>
        <source>success rate: %1%</source>
        <translation>tasa de acierto: %1 %</translation>
    </message>
    <message>
        <source>time remaining: %1</source>
        <translation>tiempo restante: %1</translation>
    </message>
    <message>
        <source>time elapsed: %1</source>
        <translation>tiempo: %1</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Otra vez.</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioEngine</name>
    <message>
        <source>Sound: starting…</source>
        <translation>Sonido: iniciando…</translation>
    </message>
    <message>
        <source>Sound is off: the sound server does not answer.</source>
        <translation>El sonido está apagado: el servidor de sonido no responde.</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioInput</name>
    <message>
        <source>No input device: answer with the mouse.</source>
        <translation>No hay dispositivo de entrada: responde con el ratón.</translation>
    </message>
    <message>
        <source>%1 is not connected and there is no other input: answer with the mouse.</source>
        <translation>%1 no está conectado y no hay otra entrada: responde con el ratón.</translation>
    </message>
    <message>
        <source>%1 offers no sound format Kelvaro can read: answer with the mouse.</source>
        <translation>%1 no ofrece ningún formato de sonido que Kelvaro pueda leer: responde con el ratón.</translation>
    </message>
    <message>
        <source>%1 could not be opened (in use, or access refused): answer with the mouse.</source>
        <translation>No se pudo abrir %1 (en uso o acceso denegado): responde con el ratón.</translation>
    </message>
    <message>
        <source>%1 stopped working: answer with the mouse.</source>
        <translation>%1 dejó de funcionar: responde con el ratón.</translation>
    </message>
    <message>
        <source>Test input: %1</source>
        <translation>Entrada de prueba: %1</translation>
    </message>
    <message>
        <source>Listening to the test input %1</source>
        <translation>Escuchando la entrada de prueba %1</translation>
    </message>
    <message>
        <source>Listening to %1, channel %2</source>
        <translation>Escuchando %1, canal %2</translation>
    </message>
    <message>
        <source>%1 is not connected; listening to %2, channel %3</source>
        <translation>%1 no está conectado; escuchando %2, canal %3</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioOutput</name>
    <message>
        <source>Sound is off: there is no audio output device.</source>
        <translation>El sonido está apagado: no hay dispositivo de salida de audio.</translation>
    </message>
    <message>
        <source>Sound is off: %1 takes no 16-bit samples.</source>
        <translation>El sonido está apagado: %1 no admite muestras de 16 bits.</translation>
    </message>
    <message>
        <source>synthesised strings (no soundfont found)</source>
        <translation>cuerdas sintetizadas (no se encontró ninguna soundfont)</translation>
    </message>
    <message>
        <source>synthesised strings (%1 cannot be read as a soundfont)</source>
        <translation>cuerdas sintetizadas (%1 no se puede leer como soundfont)</translation>
    </message>
    <message>
        <source>samples from %1</source>
        <translation>muestras de %1</translation>
    </message>
    <message>
        <source>Sound: %1 on %2</source>
        <translation>Sonido: %1 en %2</translation>
    </message>
    <message>
        <source>Sound is off: %1 could not be opened.</source>
        <translation>El sonido está apagado: no se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Sound is off: %1 stopped working.</source>
        <translation>El sonido está apagado: %1 dejó de funcionar.</translation>
    </message>
</context>
<context>
    <name>kelvaro::DisplayPane</name>
    <message>
        <source>Fretboard</source>
        <translation>Diapasón</translation>
    </message>
    <message>
        <source>Fret numbers and inlay marks</source>
        <translation>Números de traste y marcas de incrustación</translation>
    </message>
    <message>
        <source>Numbers under the neck and the usual inlay dots.</source>
        <translation>Números bajo el mástil y los puntos de incrustación habituales.</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nombres de las notas</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>English: C D E F G A B</source>
        <translation>Inglés: C D E F G A B</translation>
    </message>
    <message>
        <source>German: C D E F G A H</source>
        <translation>Alemán: C D E F G A H</translation>
    </message>
    <message>
        <source>Solfège: Do Re Mi Fa Sol La Si</source>
        <translation>Solfeo: Do Re Mi Fa Sol La Si</translation>
    </message>
    <message>
        <source>How the notes circle, the staff and the progress window name the notes, and what you type as an answer.</source>
        <translation>Cómo nombran las notas el círculo de notas, el pentagrama y la ventana de progreso, y qué escribes como respuesta.</translation>
    </message>
</context>
<context>
    <name>kelvaro::DrillController</name>
    <message>
        <source>String: %1   Fret: %2</source>
        <translation>Cuerda: %1   Traste: %2</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>kelvaro::DrillInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Drill mode: %1</source>
        <translation>Modo de ejercicio: %1</translation>
    </message>
    <message>
        <source>Drill type: %1</source>
        <translation>Tipo de ejercicio: %1</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Drill over!</source>
        <translation>¡Ejercicio terminado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kelvaro::HistoryNotice</name>
    <message>
        <source>History is off.</source>
        <translation>El historial está desactivado.</translation>
    </message>
    <message>
        <source>Answers are not being saved: %1 cannot be written; they are kept until it can be.</source>
        <translation>Las respuestas no se están guardando: no se puede escribir en %1; se conservan hasta que se pueda.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be written.</source>
        <translation>El historial está desactivado: no se puede escribir en %1.</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Kelvaro.</source>
        <translation>El historial está desactivado: %1 lo escribió una versión más reciente de Kelvaro.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started.</source>
        <translation>El historial estaba dañado; se movió a %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started. No answer could be read from it.</source>
        <translation>El historial estaba dañado; se movió a %1 y se empezó uno nuevo. No se pudo leer ninguna respuesta de él.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started with the one answer that could still be read.</source>
        <translation>El historial estaba dañado; se movió a %1 y se empezó uno nuevo con la única respuesta que aún se podía leer.</translation>
    </message>
    <message numerus="yes">
        <source>The history was damaged; it was moved to %1 and a new one was started with the %n answers that could still be read.</source>
        <translation>
            <numerusform>El historial estaba dañado; se movió a %1 y se empezó uno nuevo con la %n respuesta que aún se podía leer.</numerusform>
            <numerusform>El historial estaba dañado; se movió a %1 y se empezó uno nuevo con las %n respuestas que aún se podían leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>History is off: %1 cannot be read.</source>
        <translation>El historial está desactivado: no se puede leer %1.</translation>
    </message>
    <message>
        <source>History is off: %1 is not a Kelvaro history; it was left alone.</source>
        <translation>El historial está desactivado: %1 no es un historial de Kelvaro; no se ha tocado.</translation>
    </message>
    <message>
        <source>Answers are not being saved: %1 is read-only; they are kept until it can be written.</source>
        <translation>Las respuestas no se están guardando: %1 es de solo lectura; se conservan hasta que se pueda escribir en él.</translation>
    </message>
    <message>
        <source>Answers are not being saved: another program is using %1; they are kept until it lets go.</source>
        <translation>Las respuestas no se están guardando: otro programa está usando %1; se conservan hasta que lo libere.</translation>
    </message>
    <message>
        <source>Answers are not being saved: the disk of %1 is full; they are kept until there is room.</source>
        <translation>Las respuestas no se están guardando: el disco de %1 está lleno; se conservan hasta que haya espacio.</translation>
    </message>
    <message>
        <source>Kelvaro History</source>
        <translation>Historial de Kelvaro</translation>
    </message>
    <message>
        <source>One answer could not be saved to the practice history.</source>
        <translation>No se pudo guardar una respuesta en el historial de práctica.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers could not be saved to the practice history.</source>
        <translation>
            <numerusform>No se pudo guardar %n respuesta en el historial de práctica.</numerusform>
            <numerusform>No se pudieron guardar %n respuestas en el historial de práctica.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are lost if Kelvaro closes now. Keep it open, and they are saved as soon as the history can be written.</source>
        <translation>Se perderán si Kelvaro se cierra ahora. Si lo deja abierto, se guardarán en cuanto se pueda escribir en el historial.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Close Without Them</source>
        <translation>Cerrar sin ellas</translation>
    </message>
    <message>
        <source>Keep Kelvaro Open</source>
        <translation>Dejar Kelvaro abierto</translation>
    </message>
</context>
<context>
    <name>kelvaro::LevelMeter</name>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
</context>
<context>
    <name>kelvaro::MainWindow</name>
    <message>
        <source>Start or stop a drill (Space)</source>
        <translation>Iniciar o detener un ejercicio (Espacio)</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Drag to resize the window.</source>
        <translation>Arrastra para cambiar el tamaño de la ventana.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>heard: %1</source>
        <translation>oído: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::NoteKeyController</name>
    <message>
        <source>Typed answer</source>
        <translation>Respuesta escrita</translation>
    </message>
    <message>
        <source>Typed answer: %1</source>
        <translation>Respuesta escrita: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::MicrophonePane</name>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Answer by playing</source>
        <translation>Responder tocando</translation>
    </message>
    <message>
        <source>Play the note on your instrument instead of clicking it</source>
        <translation>Toca la nota en tu instrumento en lugar de hacer clic</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>How loud a note must be to count</source>
        <translation>Qué tan fuerte debe sonar una nota para contar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Default input</source>
        <translation>Entrada predeterminada</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>%1  %2%3 cents</source>
        <translation>%1  %2%3 cents</translation>
    </message>
</context>
<context>
    <name>kelvaro::PracticePane</name>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Focus on weak spots</source>
        <translation>Centrarse en los puntos débiles</translation>
    </message>
    <message>
        <source>Ask more often for the positions you miss, answer slowly or have not seen for a while. Positions you know still come up.</source>
        <translation>Pregunta más a menudo por las posiciones que fallas, respondes despacio o no has visto en un tiempo. Las que ya conoces siguen apareciendo.</translation>
    </message>
    <message>
        <source>Spellings asked</source>
        <translation>Grafías preguntadas</translation>
    </message>
    <message>
        <source>All spellings</source>
        <translation>Todas las grafías</translation>
    </message>
    <message>
        <source>Common spellings only</source>
        <translation>Solo grafías comunes</translation>
    </message>
    <message>
        <source>Common spellings leave out E♯, B♯, F♭, C♭ and double sharps and flats.</source>
        <translation>Las grafías comunes omiten Mi♯, Si♯, Fa♭, Do♭ y los dobles sostenidos y bemoles.</translation>
    </message>
    <message>
        <source>After an answer</source>
        <translation>Tras una respuesta</translation>
    </message>
    <message>
        <source>Show the answer after a wrong answer</source>
        <translation>Mostrar la solución tras un fallo</translation>
    </message>
    <message>
        <source>While “Try Again.” shows, the right answer lights up where you answer.</source>
        <translation>Mientras se muestra «Otra vez.», la respuesta correcta se ilumina donde respondes.</translation>
    </message>
    <message>
        <source>Show it for</source>
        <translation>Durante</translation>
    </message>
    <message>
        <source>2 seconds</source>
        <translation>2 segundos</translation>
    </message>
    <message>
        <source>4 seconds</source>
        <translation>4 segundos</translation>
    </message>
    <message>
        <source>until I click or press a key</source>
        <translation>hasta que haga clic o pulse una tecla</translation>
    </message>
    <message>
        <source>A click or a key goes on to the next question sooner.</source>
        <translation>Un clic o una tecla pasa antes a la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Mostrar nombres de notas</translation>
    </message>
    <message>
        <source>Off: the staff shows no name in Show note, Flash and Write note, so the note must be read.</source>
        <translation>Desactivado: el pentagrama no muestra el nombre en Mostrar nota, Destello y Escribir nota, así que hay que leer la nota.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesController</name>
    <message>
        <source>Kelvaro Preferences</source>
        <translation>Preferencias de Kelvaro</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesDialog</name>
    <message>
        <source>Kelvaro Preferences</source>
        <translation>Preferencias de Kelvaro</translation>
    </message>
    <message>
        <source>Choose at least one string.</source>
        <translation>Elige al menos una cuerda.</translation>
    </message>
    <message>
        <source>The low fret is above the high fret.</source>
        <translation>El traste inferior está por encima del superior.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesPage</name>
    <message>
        <source>Use whole fretboard</source>
        <translation>Todo el diapasón</translation>
    </message>
    <message>
        <source>First 12 frets only</source>
        <translation>Primeros 12 trastes</translation>
    </message>
    <message>
        <source>1st position</source>
        <translation>1.ª posición</translation>
    </message>
    <message>
        <source>2nd position</source>
        <translation>2.ª posición</translation>
    </message>
    <message>
        <source>4th position</source>
        <translation>4.ª posición</translation>
    </message>
    <message>
        <source>5th position</source>
        <translation>5.ª posición</translation>
    </message>
    <message>
        <source>7th position</source>
        <translation>7.ª posición</translation>
    </message>
    <message>
        <source>9th position</source>
        <translation>9.ª posición</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Drill options</source>
        <translation>Opciones de ejercicio</translation>
    </message>
    <message>
        <source>Drill mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Drill type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Show this info before drill</source>
        <translation>Mostrar esta información antes</translation>
    </message>
    <message>
        <source>Fretboard range</source>
        <translation>Rango del diapasón</translation>
    </message>
    <message>
        <source>Set fretboard limits</source>
        <translation>Fijar los límites</translation>
    </message>
    <message>
        <source>Low fret</source>
        <translation>Traste mín.</translation>
    </message>
    <message>
        <source>High fret</source>
        <translation>Traste máx.</translation>
    </message>
    <message>
        <source>Strings available</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>Force selected strings</source>
        <translation>Solo las elegidas</translation>
    </message>
    <message>
        <source>1st (High %1)</source>
        <translation>1.ª (%1)</translation>
    </message>
    <message>
        <source>2nd (%1)</source>
        <translation>2.ª (%1)</translation>
    </message>
    <message>
        <source>3rd (%1)</source>
        <translation>3.ª (%1)</translation>
    </message>
    <message>
        <source>4th (%1)</source>
        <translation>4.ª (%1)</translation>
    </message>
    <message>
        <source>5th (%1)</source>
        <translation>5.ª (%1)</translation>
    </message>
    <message>
        <source>6th (Low %1)</source>
        <translation>6.ª (%1)</translation>
    </message>
    <message>
        <source>Misc settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Force string</source>
        <translation>Forzar cuerda</translation>
    </message>
    <message>
        <source>Answer must be on particular string shown next to the note in staff view</source>
        <translation>La respuesta debe estar en la cuerda indicada junto a la nota en el pentagrama</translation>
    </message>
    <message>
        <source>Allow double flats</source>
        <translation>Permitir dobles bemoles</translation>
    </message>
    <message>
        <source>Allow double sharps</source>
        <translation>Permitir dobles sostenidos</translation>
    </message>
    <message>
        <source>White staff</source>
        <translation>Pentagrama blanco</translation>
    </message>
    <message>
        <source>Left handed fretboard</source>
        <translation>Para zurdos</translation>
    </message>
    <message>
        <source>Shake on wrong answer</source>
        <translation>Temblar al fallar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>1st (%1)</source>
        <translation>1.ª (%1)</translation>
    </message>
    <message>
        <source>6th (%1)</source>
        <translation>6.ª (%1)</translation>
    </message>
    <message>
        <source>7th (%1)</source>
        <translation>7.ª (%1)</translation>
    </message>
    <message>
        <source>8th (%1)</source>
        <translation>8.ª (%1)</translation>
    </message>
    <message>
        <source>4th (Low %1)</source>
        <translation>4.ª (%1)</translation>
    </message>
    <message>
        <source>5th (Low %1)</source>
        <translation>5.ª (%1)</translation>
    </message>
    <message>
        <source>7th (Low %1)</source>
        <translation>7.ª (%1)</translation>
    </message>
    <message>
        <source>8th (Low %1)</source>
        <translation>8.ª (%1)</translation>
    </message>
</context>
<context>
    <name>kelvaro::ProgressController</name>
    <message>
        <source>Accuracy</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Export the history as JSON</source>
        <translation>Exportar el historial como JSON</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Exportar el historial como CSV</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>No se pudo escribir el historial en %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; the history was not exported.</source>
        <translation>%1 no es un archivo normal; el historial no se exportó.</translation>
    </message>
    <message>
        <source>The history could not be read; nothing was exported.</source>
        <translation>No se pudo leer el historial; no se exportó nada.</translation>
    </message>
    <message>
        <source>Exporting the history to %1…</source>
        <translation>Exportando el historial a %1…</translation>
    </message>
    <message>
        <source>The history was exported to %1.</source>
        <translation>El historial se exportó a %1.</translation>
    </message>
    <message>
        <source>Kelvaro Progress</source>
        <translation>Progreso de Kelvaro</translation>
    </message>
    <message>
        <source>Delete every recorded answer? This cannot be undone.</source>
        <translation>¿Borrar todas las respuestas guardadas? No se puede deshacer.</translation>
    </message>
    <message>
        <source>String %1, fret %2 (%3): %4 % right of %5, %L6 s</source>
        <translation>Cuerda %1, traste %2 (%3): %4 % de acierto en %5, %L6 s</translation>
    </message>
</context>
<context>
    <name>kelvaro::ProgressWindow</name>
    <message>
        <source>Instrument: %1</source>
        <translation>Instrumento: %1</translation>
    </message>
    <message>
        <source>Loading the history…</source>
        <translation>Cargando el historial…</translation>
    </message>
    <message>
        <source>Review due positions</source>
        <translation>Repasar posiciones pendientes</translation>
    </message>
    <message>
        <source>&amp;Heatmap on the fretboard</source>
        <translation>&amp;Mapa de calor en el diapasón</translation>
    </message>
    <message>
        <source>Colours each position by this skill&apos;s figures while no drill runs.</source>
        <translation>Colorea cada posición según las cifras de esta habilidad mientras no hay ejercicio.</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidad</translation>
    </message>
    <message>
        <source>Weakest positions</source>
        <translation>Posiciones más débiles</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Drill type</source>
        <translation>Tipo de ejercicio</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Success rate</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Puntos débiles</translation>
    </message>
    <message>
        <source>stopped after %1 of %2</source>
        <translation>detenido tras %1 de %2</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exportar JSON…</translation>
    </message>
    <message>
        <source>Delete all history…</source>
        <translation>Borrar todo el historial…</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>1 position due for review</source>
        <translation>1 posición pendiente de repaso</translation>
    </message>
    <message>
        <source>No answers for this skill yet.</source>
        <translation>Aún no hay respuestas para esta habilidad.</translation>
    </message>
    <message>
        <source>Heatmap measure</source>
        <translation>Medida del mapa de calor</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Name note: position to name</source>
        <translation>Nombrar nota: de posición a nombre</translation>
    </message>
    <message>
        <source>Show note: staff to position</source>
        <translation>Mostrar nota: del pentagrama a la posición</translation>
    </message>
    <message>
        <source>Write note: position to staff</source>
        <translation>Escribir nota: de la posición al pentagrama</translation>
    </message>
    <message>
        <source>Flash: note to position</source>
        <translation>Destello: de nota a posición</translation>
    </message>
    <message>
        <source>Visualize: name from memory</source>
        <translation>Visualizar: nombre de memoria</translation>
    </message>
    <message>
        <source>Hear note: sound to position</source>
        <translation>Oír nota: del sonido a la posición</translation>
    </message>
    <message>
        <source>Kelvaro Progress</source>
        <translation>Progreso de Kelvaro</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n positions due for review</source>
        <translation>
            <numerusform>%n posición pendiente de repaso</numerusform>
            <numerusform>%n posiciones pendientes de repaso</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PromptView</name>
    <message>
        <source>Click the name of the note at:</source>
        <translation>Elige la nota en:</translation>
    </message>
</context>
<context>
    <name>kelvaro::SoundController</name>
    <message>
        <source>No input: answer with the mouse.</source>
        <translation>Sin entrada: responde con el ratón.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1).</source>
        <translation>El sonido está apagado: no se pudo cargar el módulo de sonido (%1).</translation>
    </message>
    <message>
        <source>Sound is off: the sound module %1 is incomplete or does not match this version of Kelvaro.</source>
        <translation>El sonido está apagado: el módulo de sonido %1 está incompleto o no corresponde a esta versión de Kelvaro.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module could not start.</source>
        <translation>El sonido está apagado: el módulo de sonido no pudo arrancar.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module is not installed.</source>
        <translation>El sonido está apagado: el módulo de sonido no está instalado.</translation>
    </message>
</context>
<context>
    <name>kelvaro::SoundPane</name>
    <message>
        <source>Voice</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Follow the skin</source>
        <translation>Según la apariencia</translation>
    </message>
    <message>
        <source>Nylon-string guitar</source>
        <translation>Guitarra de cuerdas de nailon</translation>
    </message>
    <message>
        <source>Steel-string guitar</source>
        <translation>Guitarra de cuerdas de acero</translation>
    </message>
    <message>
        <source>Electric guitar</source>
        <translation>Guitarra eléctrica</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play a position when it is clicked outside a drill</source>
        <translation>Tocar la posición pulsada (sin ejercicio)</translation>
    </message>
    <message>
        <source>Play each question&apos;s note</source>
        <translation>Tocar la nota de cada pregunta</translation>
    </message>
    <message>
        <source>Play the right note after a wrong answer</source>
        <translation>Tocar la nota correcta tras un fallo</translation>
    </message>
    <message>
        <source>A bass plays with the electric bass voice; the list is for guitars.</source>
        <translation>Un bajo suena como bajo eléctrico; la lista es para guitarras.</translation>
    </message>
    <message>
        <source>A ukulele plays with the nylon-string voice; the list is for guitars.</source>
        <translation>Un ukelele suena con cuerdas de nailon; la lista es para guitarras.</translation>
    </message>
</context>
<context>
    <name>kelvaro::StatisticsPanel</name>
    <message>
        <source>Move the statistics panel</source>
        <translation>Mover las estadísticas</translation>
    </message>
</context>
<context>
    <name>kelvaro::TitleBar</name>
    <message>
        <source>Progress (Ctrl+H)</source>
        <translation>Progreso (Ctrl+H)</translation>
    </message>
    <message>
        <source>Preferences (Ctrl+,)</source>
        <translation>Preferencias (Ctrl+,)</translation>
    </message>
    <message>
        <source>Switch between the classical and the electric guitar</source>
        <translation type="vanished">Cambiar entre la guitarra clásica y la eléctrica</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise or restore (F11)</source>
        <translation>Maximizar o restaurar (F11)</translation>
    </message>
    <message>
        <source>Close Kelvaro</source>
        <translation>Cerrar Kelvaro</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 en el navegador</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Drag the logo to move the window.</source>
        <translation>Arrastra el logotipo para mover la ventana.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Guitar switch</source>
        <translation>Cambio de guitarra</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>FRETBOARD TRAINER</source>
        <translation>ENTRENADOR DE DIAPASÓN</translation>
    </message>
</context>
<context>
    <name>kelvaro::TrendChart</name>
    <message>
        <source>No answers yet: a drill&apos;s answers show here.</source>
        <translation>Aún no hay respuestas: aquí aparecen las respuestas de un ejercicio.</translation>
    </message>
    <message>
        <source>One day of practice so far: a trend shows from the second day on.</source>
        <translation>Hasta ahora un día de práctica: la tendencia se ve a partir del segundo día.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramTranslation</name>
    <message>
        <source>english</source>
        <comment>The note names readers of this language expect: english (C D E F G A B), german (C D E F G A H, B for B flat) or solfege (Do Re Mi). A keyword, not shown.</comment>
        <translation>solfege</translation>
    </message>
</context>
<context>
    <name>kelvaro::InstrumentPane</name>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Instrument or tuning</source>
        <translation>Instrumento o afinación</translation>
    </message>
    <message>
        <source>Frets</source>
        <translation>Trastes</translation>
    </message>
    <message>
        <source>The highest fret of your neck.</source>
        <translation>El traste más alto de tu mástil.</translation>
    </message>
    <message>
        <source>Capo at fret</source>
        <translation>Cejilla en el traste</translation>
    </message>
    <message>
        <source>No capo</source>
        <translation>Sin cejilla</translation>
    </message>
    <message>
        <source>With a capo on, its fret is played as the open string and nothing below it is asked.</source>
        <translation>Con cejilla, su traste suena como la cuerda al aire y no se pregunta nada por debajo.</translation>
    </message>
    <message>
        <source>Open strings</source>
        <translation>Cuerdas al aire</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cuerda %1</translation>
    </message>
    <message>
        <source>String %1, open note</source>
        <translation>Cuerda %1, nota al aire</translation>
    </message>
    <message>
        <source>String 1 is the highest-sounding string. Choose “Custom tuning” to tune the strings your own way.</source>
        <translation>La cuerda 1 es la más aguda. Elige «Afinación personalizada» para afinar las cuerdas a tu manera.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NeckLook</name>
    <message>
        <source>Switch to the electric guitar</source>
        <translation>Cambiar a la guitarra eléctrica</translation>
    </message>
    <message>
        <source>Switch to the classical guitar</source>
        <translation>Cambiar a la guitarra clásica</translation>
    </message>
    <message>
        <source>Switch to the maple fingerboard</source>
        <translation>Cambiar al diapasón de arce</translation>
    </message>
    <message>
        <source>Switch to the rosewood fingerboard</source>
        <translation>Cambiar al diapasón de palisandro</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Guitar, drop D</source>
        <translation>Guitarra, drop D</translation>
    </message>
    <message>
        <source>Guitar, D standard</source>
        <translation>Guitarra, Re estándar</translation>
    </message>
    <message>
        <source>Guitar, half a step down</source>
        <translation>Guitarra, Mi♭ estándar</translation>
    </message>
    <message>
        <source>Guitar, DADGAD</source>
        <translation>Guitarra, DADGAD</translation>
    </message>
    <message>
        <source>Guitar, open G</source>
        <translation>Guitarra, Sol abierto</translation>
    </message>
    <message>
        <source>Guitar, open D</source>
        <translation>Guitarra, Re abierto</translation>
    </message>
    <message>
        <source>Guitar, open E</source>
        <translation>Guitarra, Mi abierto</translation>
    </message>
    <message>
        <source>7-string guitar</source>
        <translation>Guitarra de 7 cuerdas</translation>
    </message>
    <message>
        <source>7-string guitar, drop A</source>
        <translation>Guitarra de 7 cuerdas, drop A</translation>
    </message>
    <message>
        <source>8-string guitar</source>
        <translation>Guitarra de 8 cuerdas</translation>
    </message>
    <message>
        <source>4-string bass</source>
        <translation>Bajo de 4 cuerdas</translation>
    </message>
    <message>
        <source>5-string bass</source>
        <translation>Bajo de 5 cuerdas</translation>
    </message>
    <message>
        <source>6-string bass</source>
        <translation>Bajo de 6 cuerdas</translation>
    </message>
    <message>
        <source>Ukulele, high G</source>
        <translation>Ukelele, Sol agudo</translation>
    </message>
    <message>
        <source>Ukulele, low G</source>
        <translation>Ukelele, Sol grave</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <translation>Afinación personalizada</translation>
    </message>
    <message>
        <source>Custom tuning (%1)</source>
        <translation>Afinación personalizada (%1)</translation>
    </message>
</context>
<context>
    <name>kelvaro::MicrophonePane</name>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Check my input</source>
        <translation>Comprobar mi entrada</translation>
    </message>
    <message>
        <source>Listens to the room, then to a few notes, and sets the threshold between them</source>
        <translation>Escucha la sala, luego unas notas, y fija el umbral entre ambos</translation>
    </message>
    <message>
        <source>What the check found</source>
        <translation>Lo que encontró la comprobación</translation>
    </message>
    <message>
        <source>Noise floor</source>
        <translation>Ruido de fondo</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Latency: %1</source>
        <translation>Latencia: %1</translation>
    </message>
    <message>
        <source>Measure latency</source>
        <translation>Medir la latencia</translation>
    </message>
    <message>
        <source>Plays a few clicks through the speakers and times how long they take to reach the microphone</source>
        <translation>Reproduce unos clics por los altavoces y mide cuánto tardan en llegar al micrófono</translation>
    </message>
    <message>
        <source>Round trip from the speakers to the microphone</source>
        <translation>Ida y vuelta de los altavoces al micrófono</translation>
    </message>
    <message>
        <source>no sound from the input: check the device and channel</source>
        <translation>no llega sonido de la entrada: revisa el dispositivo y el canal</translation>
    </message>
    <message>
        <source>listening for click %1 of %2</source>
        <translation>escuchando el clic %1 de %2</translation>
    </message>
    <message>
        <source>check cancelled: nothing changed</source>
        <translation>comprobación cancelada: nada ha cambiado</translation>
    </message>
    <message>
        <source>stay quiet for a moment…</source>
        <translation>silencio un momento…</translation>
    </message>
    <message>
        <source>now play a few notes, one at a time…</source>
        <translation>ahora toca unas notas, una a una…</translation>
    </message>
    <message>
        <source>clipping</source>
        <translation>saturación</translation>
    </message>
    <message>
        <source>input too quiet: raise the input gain</source>
        <translation>entrada demasiado baja: sube la ganancia de entrada</translation>
    </message>
    <message>
        <source>hum at %1 Hz</source>
        <translation>zumbido a %1 Hz</translation>
    </message>
    <message>
        <source>input good: threshold set to %1 dBFS</source>
        <translation>entrada correcta: umbral fijado en %1 dBFS</translation>
    </message>
    <message>
        <source>no click heard: check that the speakers can reach the microphone</source>
        <translation>no se oyó ningún clic: comprueba que los altavoces llegan al micrófono</translation>
    </message>
    <message>
        <source>round trip: %1 ms</source>
        <translation>ida y vuelta: %1 ms</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>Noise floor: %1</source>
        <translation>Ruido de fondo: %1</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Cancelar la comprobación</translation>
    </message>
    <message>
        <source>Stop measuring</source>
        <translation>Detener la medición</translation>
    </message>
</context>
</TS>
