<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleFretPosition</name>
    <message>
        <source>String %1, fret %2</source>
        <translation>Saite %1, Bund %2</translation>
    </message>
</context>
<context>
    <name>AccessibleFretboard</name>
    <message>
        <source>Fretboard</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>The ball marks string %1, fret %2.</source>
        <translation>Die Kugel markiert Saite %1, Bund %2.</translation>
    </message>
</context>
<context>
    <name>AccessibleNoteWords</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>Cis oder Des</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>Dis oder Es</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>Fis oder Ges</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>Gis oder As</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>Ais oder B</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <translation>%1 erhöht</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <translation>%1 erniedrigt</translation>
    </message>
    <message>
        <source>%1 double sharp</source>
        <translation>%1 doppelt erhöht</translation>
    </message>
    <message>
        <source>%1 double flat</source>
        <translation>%1 doppelt erniedrigt</translation>
    </message>
    <message>
        <source>%1 on the treble clef</source>
        <translation>%1 im Violinschlüssel</translation>
    </message>
    <message>
        <source>%1 on the bass clef</source>
        <translation>%1 im Bassschlüssel</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>AccessiblePictureButton</name>
    <message>
        <source>Answers with this note name.</source>
        <translation>Antwortet mit diesem Notennamen.</translation>
    </message>
</context>
<context>
    <name>AccessibleStaff</name>
    <message>
        <source>Staff</source>
        <translation>Notenlinien</translation>
    </message>
    <message>
        <source>No note is shown.</source>
        <translation>Keine Note wird gezeigt.</translation>
    </message>
    <message>
        <source>Shows %1.</source>
        <translation>Zeigt %1.</translation>
    </message>
    <message>
        <source>Click a line or a space to write a note.</source>
        <translation>Klicke auf eine Linie oder einen Zwischenraum, um eine Note zu schreiben.</translation>
    </message>
    <message>
        <source>Past the highest plain note, the pointer and the Up key write higher notes under an 8va line.</source>
        <translation>Über der höchsten ohne Oktavlinie geschriebenen Note schreiben der Zeiger und die Aufwärtstaste höhere Noten unter einer 8va-Linie.</translation>
    </message>
    <message>
        <source>first</source>
        <comment>line</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>line</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>line</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>line</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <comment>line</comment>
        <translation>fünften</translation>
    </message>
    <message>
        <source>sixth</source>
        <comment>line</comment>
        <translation>sechsten</translation>
    </message>
    <message>
        <source>seventh</source>
        <comment>line</comment>
        <translation>siebten</translation>
    </message>
    <message>
        <source>eighth</source>
        <comment>line</comment>
        <translation>achten</translation>
    </message>
    <message>
        <source>first</source>
        <comment>space</comment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <comment>space</comment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <comment>space</comment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <comment>space</comment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>on the %1 line</source>
        <translation>auf der %1 Linie</translation>
    </message>
    <message>
        <source>in the %1 space</source>
        <translation>im %1 Zwischenraum</translation>
    </message>
    <message>
        <source>just below the staff</source>
        <translation>direkt unter dem Notensystem</translation>
    </message>
    <message>
        <source>just above the staff</source>
        <translation>direkt über dem Notensystem</translation>
    </message>
    <message>
        <source>on the %1 ledger line below the staff</source>
        <translation>auf der %1 Hilfslinie unter dem Notensystem</translation>
    </message>
    <message>
        <source>below the %1 ledger line below the staff</source>
        <translation>unter der %1 Hilfslinie unter dem Notensystem</translation>
    </message>
    <message>
        <source>on the %1 ledger line above the staff</source>
        <translation>auf der %1 Hilfslinie über dem Notensystem</translation>
    </message>
    <message>
        <source>above the %1 ledger line above the staff</source>
        <translation>über der %1 Hilfslinie über dem Notensystem</translation>
    </message>
    <message>
        <source>Bass clef, written an octave above its sound</source>
        <translation>Bassschlüssel, eine Oktave höher notiert als klingend</translation>
    </message>
    <message>
        <source>Treble clef, written an octave above its sound</source>
        <translation>Violinschlüssel, eine Oktave höher notiert als klingend</translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>%1. Shows %2 under an 8va line, %3.</source>
        <translation>%1. Zeigt %2 unter einer 8va-Linie, %3.</translation>
    </message>
    <message>
        <source>%1. Shows %2 %3.</source>
        <translation>%1. Zeigt %2 %3.</translation>
    </message>
</context>
<context>
    <name>DrillDescriptions</name>
    <message>
        <source>Name a note shown on the fretboard by clicking its name in the notes circle.</source>
        <translation>Benenne einen Ton, der auf dem Griffbrett gezeigt wird, indem du seinen Namen im Notenkreis anklickst.</translation>
    </message>
    <message>
        <source>A note is shown in the staff view. Click the corresponding position on the fretboard. If &quot;Force string&quot; option is checked you must click the note on particular string shown next to the note.</source>
        <translation>Eine Note steht auf den Notenlinien. Klicke die passende Position auf dem Griffbrett an. Ist „Saite vorgeben“ eingeschaltet, musst du den Ton auf der Saite anklicken, die neben der Note steht.</translation>
    </message>
    <message>
        <source>Write a note shown on the fretboard by moving mouse up and down in the staff view. Move left from the note for &apos;flat&apos; sign or right for &apos;sharp&apos; sign. Click once to confirm your answer.</source>
        <translation>Schreibe den auf dem Griffbrett gezeigten Ton, indem du die Maus auf den Notenlinien auf und ab bewegst. Links der Note gibt es ein b, rechts ein Kreuz. Ein Klick bestätigt die Antwort.</translation>
    </message>
    <message>
        <source>A note is shown in the staff view just for a moment. Click its value on the fretboard. It develops short time memory which is essential for advanced sight reading.</source>
        <translation>Eine Note steht nur einen Augenblick auf den Notenlinien. Klicke ihren Ton auf dem Griffbrett an. Das schult das Kurzzeitgedächtnis, das fürs fortgeschrittene Blattspiel unerlässlich ist.</translation>
    </message>
    <message>
        <source>This drill is boring but really helps to learn the fretboard. A question is shown and you need to click note name as an answer but you don&apos;t have picture of the fretboard to assist you - you must imagine it.</source>
        <translation>Diese Übung ist trocken, hilft aber sehr, das Griffbrett zu lernen. Eine Saite und ein Bund werden genannt, und du klickst den Notennamen an – ohne Bild des Griffbretts: Du musst es dir vorstellen.</translation>
    </message>
    <message>
        <source>A note is played and nothing is shown. Click a position on the fretboard that sounds the same pitch, on any string. Press R or click the staff view to hear the note again. It trains your ear to find on the fretboard what you hear.</source>
        <translation>Ein Ton erklingt, zu sehen ist nichts. Klicke auf einer beliebigen Saite eine Position an, die gleich hoch klingt. R oder ein Klick auf die Notenlinien spielt den Ton noch einmal. So lernst du, Gehörtes auf dem Griffbrett zu finden.</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>Keys: type the note name (C, C#, Db...) and press Enter.</source>
        <translation>Tasten: Notennamen eingeben (C, C#, Db …) und Enter drücken.</translation>
    </message>
    <message>
        <source>Keys: Up and Down move the note, Left and Right (or b and #) change its sign, Enter writes it.</source>
        <translation>Tasten: Auf und Ab verschieben die Note, Links und Rechts (oder b und #) ändern ihr Vorzeichen, Enter schreibt sie.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move the cursor on the fretboard, 1 to %1 jump to a string, Enter answers.</source>
        <translation>Tasten: Die Pfeiltasten bewegen den Cursor auf dem Griffbrett, 1 bis %1 springen zu einer Saite, Enter antwortet.</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor, 1 to %1 jump to a string, Enter answers (outside a drill it plays the note).</source>
        <translation>Die Pfeiltasten bewegen den Cursor, 1 bis %1 springen zu einer Saite, Enter antwortet (außerhalb einer Übung spielt es den Ton).</translation>
    </message>
    <message>
        <source>1min (time mode)</source>
        <translation>1 Min. (Zeitmodus)</translation>
    </message>
    <message>
        <source>2min (time mode)</source>
        <translation>2 Min. (Zeitmodus)</translation>
    </message>
    <message>
        <source>5min (time mode)</source>
        <translation>5 Min. (Zeitmodus)</translation>
    </message>
    <message>
        <source>20 questions</source>
        <translation>20 Fragen</translation>
    </message>
    <message>
        <source>50 questions</source>
        <translation>50 Fragen</translation>
    </message>
    <message>
        <source>100 questions</source>
        <translation>100 Fragen</translation>
    </message>
    <message>
        <source>Name note</source>
        <translation>Note benennen</translation>
    </message>
    <message>
        <source>Show note</source>
        <translation>Note zeigen</translation>
    </message>
    <message>
        <source>Write note</source>
        <translation>Note schreiben</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Vorstellen</translation>
    </message>
    <message>
        <source>Hear note</source>
        <translation>Note hören</translation>
    </message>
    <message>
        <source>median answer time:</source>
        <translation>mittlere Antwortzeit:</translation>
    </message>
    <message>
        <source>missed: none</source>
        <translation>verfehlt: keine</translation>
    </message>
    <message>
        <source>median answer time: %1.%2 s</source>
        <translation>mittlere Antwortzeit: %1,%2 s</translation>
    </message>
    <message>
        <source>string %1, fret %2</source>
        <translation>Saite %1, Bund %2</translation>
    </message>
    <message>
        <source>missed: %1</source>
        <translation>verfehlt: %1</translation>
    </message>
    <message>
        <source>missed: %1 and %2 more</source>
        <translation>verfehlt: %1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>FretboardOverlay</name>
    <message>
        <source>not asked</source>
        <translation>nicht gefragt</translation>
    </message>
    <message>
        <source>Each position shows its per cent right.</source>
        <translation>Jede Position zeigt ihren Anteil richtiger Antworten in Prozent.</translation>
    </message>
    <message>
        <source>Each position shows its recent median answer time in seconds.</source>
        <translation>Jede Position zeigt ihre mittlere Antwortzeit der letzten Zeit in Sekunden.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Kelvaro is already running on these settings but does not answer (process %1). End that process, then start Kelvaro again.</source>
        <translation>Kelvaro läuft bereits mit diesen Einstellungen, antwortet aber nicht (Prozess %1). Beende diesen Prozess und starte Kelvaro dann erneut.</translation>
    </message>
    <message>
        <source>Kelvaro is already running on these settings but does not answer. End that program, then start Kelvaro again.</source>
        <translation>Kelvaro läuft bereits mit diesen Einstellungen, antwortet aber nicht. Beende dieses Programm und starte Kelvaro dann erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings could not be saved to %1 (%2). Your choices stay in effect until Kelvaro is closed.</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden (%2). Sie gelten, bis Kelvaro geschlossen wird.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1. Kelvaro starts with the factory settings and leaves that file as it is unless you change a setting and press Ok in the preferences.</source>
        <translation>Deine Einstellungen konnten nicht aus %1 gelesen werden. Kelvaro startet mit den Werkseinstellungen und lässt die Datei unverändert, solange du in den Einstellungen nichts änderst und OK drückst.</translation>
    </message>
</context>
<context>
    <name>StartCaption</name>
    <message numerus="yes">
        <source>%1 · %n questions</source>
        <translation>
            <numerusform>%1 · %n Frage</numerusform>
            <numerusform>%1 · %n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 1 minute</source>
        <translation>%1 · 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n minutes</source>
        <translation>
            <numerusform>%1 · %n Minute</numerusform>
            <numerusform>%1 · %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWording</name>
    <message>
        <source>total questions:</source>
        <translation>Fragen gesamt:</translation>
    </message>
    <message>
        <source>remaining questions:</source>
        <translation>Fragen übrig:</translation>
    </message>
    <message>
        <source>correct answers:</source>
        <translation>richtige Antworten:</translation>
    </message>
    <message>
        <source>wrong answers:</source>
        <translation>falsche Antworten:</translation>
    </message>
    <message>
        <source>success rate:</source>
        <translation>Trefferquote:</translation>
    </message>
    <message>
        <source>time remaining:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>time elapsed:</source>
        <translation>vergangene Zeit:</translation>
    </message>
    <message>
        <source>total questions: %1</source>
        <translation>Fragen gesamt: %1</translation>
    </message>
    <message>
        <source>remaining questions: %1</source>
        <translation>Fragen übrig: %1</translation>
    </message>
    <message>
        <source>correct answers: %1</source>
        <translation>richtige Antworten: %1</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>falsche Antworten: %1</translation>
    </message>
    <message>
        <source>success rate: %1%</source>
        <translation>Trefferquote: %1 %</translation>
    </message>
    <message>
        <source>time remaining: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>time elapsed: %1</source>
        <translation>vergangene Zeit: %1</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Try Again.</source>
        <translation>Noch mal.</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioEngine</name>
    <message>
        <source>Sound: starting…</source>
        <translation>Ton: startet …</translation>
    </message>
    <message>
        <source>Sound is off: the sound server does not answer.</source>
        <translation>Ton ist aus: Der Soundserver antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioInput</name>
    <message>
        <source>No input device: answer with the mouse.</source>
        <translation>Kein Eingabegerät: Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>%1 is not connected and there is no other input: answer with the mouse.</source>
        <translation>%1 ist nicht angeschlossen und es gibt keinen anderen Eingang: Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>%1 offers no sound format Kelvaro can read: answer with the mouse.</source>
        <translation>%1 bietet kein Tonformat, das Kelvaro lesen kann: Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>%1 could not be opened (in use, or access refused): answer with the mouse.</source>
        <translation>%1 konnte nicht geöffnet werden (belegt oder Zugriff verweigert): Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>%1 stopped working: answer with the mouse.</source>
        <translation>%1 funktioniert nicht mehr: Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>Test input: %1</source>
        <translation>Testeingang: %1</translation>
    </message>
    <message>
        <source>Listening to the test input %1</source>
        <translation>Höre auf den Testeingang %1</translation>
    </message>
    <message>
        <source>Listening to %1, channel %2</source>
        <translation>Aufnahme von %1, Kanal %2</translation>
    </message>
    <message>
        <source>%1 is not connected; listening to %2, channel %3</source>
        <translation>%1 ist nicht angeschlossen; Aufnahme von %2, Kanal %3</translation>
    </message>
</context>
<context>
    <name>kelvaro::AudioOutput</name>
    <message>
        <source>Sound is off: there is no audio output device.</source>
        <translation>Ton ist aus: Es gibt kein Audioausgabegerät.</translation>
    </message>
    <message>
        <source>Sound is off: %1 takes no 16-bit samples.</source>
        <translation>Ton ist aus: %1 nimmt keine 16-Bit-Samples an.</translation>
    </message>
    <message>
        <source>synthesised strings (no soundfont found)</source>
        <translation>synthetische Saiten (keine Soundfont gefunden)</translation>
    </message>
    <message>
        <source>synthesised strings (%1 cannot be read as a soundfont)</source>
        <translation>synthetische Saiten (%1 lässt sich nicht als Soundfont lesen)</translation>
    </message>
    <message>
        <source>samples from %1</source>
        <translation>Samples aus %1</translation>
    </message>
    <message>
        <source>Sound: %1 on %2</source>
        <translation>Ton: %1 auf %2</translation>
    </message>
    <message>
        <source>Sound is off: %1 could not be opened.</source>
        <translation>Ton ist aus: %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Sound is off: %1 stopped working.</source>
        <translation>Ton ist aus: %1 funktioniert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>kelvaro::DisplayPane</name>
    <message>
        <source>Fretboard</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>Fret numbers and inlay marks</source>
        <translation>Bundnummern und Griffbrettmarkierungen</translation>
    </message>
    <message>
        <source>Numbers under the neck and the usual inlay dots.</source>
        <translation>Nummern unter dem Hals und die üblichen Markierungspunkte.</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>English: C D E F G A B</source>
        <translation>Englisch: C D E F G A B</translation>
    </message>
    <message>
        <source>German: C D E F G A H</source>
        <translation>Deutsch: C D E F G A H</translation>
    </message>
    <message>
        <source>Solfège: Do Re Mi Fa Sol La Si</source>
        <translation>Solmisation: Do Re Mi Fa Sol La Si</translation>
    </message>
    <message>
        <source>How the notes circle, the staff and the progress window name the notes, and what you type as an answer.</source>
        <translation>Wie Notenkreis, Notenlinien und Fortschrittsfenster die Töne benennen und was du als Antwort eintippst.</translation>
    </message>
</context>
<context>
    <name>kelvaro::DrillController</name>
    <message>
        <source>String: %1   Fret: %2</source>
        <translation>Saite: %1   Bund: %2</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>kelvaro::DrillInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Drill mode: %1</source>
        <translation>Übungsmodus: %1</translation>
    </message>
    <message>
        <source>Drill type: %1</source>
        <translation>Übungsart: %1</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Drill over!</source>
        <translation>Übung beendet!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kelvaro::HistoryNotice</name>
    <message>
        <source>History is off.</source>
        <translation>Der Verlauf ist aus.</translation>
    </message>
    <message>
        <source>Answers are not being saved: %1 cannot be written; they are kept until it can be.</source>
        <translation>Antworten werden nicht gespeichert: %1 kann nicht geschrieben werden; sie werden aufbewahrt, bis das wieder geht.</translation>
    </message>
    <message>
        <source>History is off: %1 cannot be written.</source>
        <translation>Der Verlauf ist aus: %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>History is off: %1 was written by a newer Kelvaro.</source>
        <translation>Der Verlauf ist aus: %1 stammt von einer neueren Kelvaro-Version.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started.</source>
        <translation>Der Verlauf war beschädigt; er wurde nach %1 verschoben und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started. No answer could be read from it.</source>
        <translation>Der Verlauf war beschädigt; er wurde nach %1 verschoben und ein neuer begonnen. Keine Antwort daraus war noch lesbar.</translation>
    </message>
    <message>
        <source>The history was damaged; it was moved to %1 and a new one was started with the one answer that could still be read.</source>
        <translation>Der Verlauf war beschädigt; er wurde nach %1 verschoben und ein neuer mit der einen Antwort begonnen, die noch lesbar war.</translation>
    </message>
    <message numerus="yes">
        <source>The history was damaged; it was moved to %1 and a new one was started with the %n answers that could still be read.</source>
        <translation>
            <numerusform>Der Verlauf war beschädigt; er wurde nach %1 verschoben und ein neuer mit der %n Antwort begonnen, die noch lesbar war.</numerusform>
            <numerusform>Der Verlauf war beschädigt; er wurde nach %1 verschoben und ein neuer mit den %n Antworten begonnen, die noch lesbar waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>History is off: %1 cannot be read.</source>
        <translation>Der Verlauf ist aus: %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>History is off: %1 is not a Kelvaro history; it was left alone.</source>
        <translation>Der Verlauf ist aus: %1 ist kein Kelvaro-Verlauf; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Answers are not being saved: %1 is read-only; they are kept until it can be written.</source>
        <translation>Antworten werden nicht gespeichert: %1 ist schreibgeschützt; sie werden aufbewahrt, bis die Datei wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>Answers are not being saved: another program is using %1; they are kept until it lets go.</source>
        <translation>Antworten werden nicht gespeichert: ein anderes Programm benutzt %1; sie werden aufbewahrt, bis es die Datei freigibt.</translation>
    </message>
    <message>
        <source>Answers are not being saved: the disk of %1 is full; they are kept until there is room.</source>
        <translation>Antworten werden nicht gespeichert: der Datenträger von %1 ist voll; sie werden aufbewahrt, bis wieder Platz ist.</translation>
    </message>
    <message>
        <source>Kelvaro History</source>
        <translation>Kelvaro-Verlauf</translation>
    </message>
    <message>
        <source>One answer could not be saved to the practice history.</source>
        <translation>Eine Antwort konnte nicht im Übungsverlauf gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers could not be saved to the practice history.</source>
        <translation>
            <numerusform>%n Antwort konnte nicht im Übungsverlauf gespeichert werden.</numerusform>
            <numerusform>%n Antworten konnten nicht im Übungsverlauf gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are lost if Kelvaro closes now. Keep it open, and they are saved as soon as the history can be written.</source>
        <translation>Sie gehen verloren, wenn Kelvaro jetzt beendet wird. Bleibt Kelvaro offen, werden sie gespeichert, sobald der Verlauf wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Close Without Them</source>
        <translation>Ohne sie beenden</translation>
    </message>
    <message>
        <source>Keep Kelvaro Open</source>
        <translation>Kelvaro offen lassen</translation>
    </message>
</context>
<context>
    <name>kelvaro::LevelMeter</name>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
</context>
<context>
    <name>kelvaro::MainWindow</name>
    <message>
        <source>Start or stop a drill (Space)</source>
        <translation>Übung starten oder beenden (Leertaste)</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Drag to resize the window.</source>
        <translation>Ziehen, um die Fenstergröße zu ändern.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>heard: %1</source>
        <translation>gehört: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::NoteKeyController</name>
    <message>
        <source>Typed answer</source>
        <translation>Getippte Antwort</translation>
    </message>
    <message>
        <source>Typed answer: %1</source>
        <translation>Getippte Antwort: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::MicrophonePane</name>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Answer by playing</source>
        <translation>Durch Spielen antworten</translation>
    </message>
    <message>
        <source>Play the note on your instrument instead of clicking it</source>
        <translation>Den Ton auf dem Instrument spielen, statt ihn anzuklicken</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>How loud a note must be to count</source>
        <translation>Wie laut ein Ton sein muss, damit er zählt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stimmgerät</translation>
    </message>
    <message>
        <source>Default input</source>
        <translation>Standardeingang</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>%1  %2%3 cents</source>
        <translation>%1  %2%3 Cent</translation>
    </message>
</context>
<context>
    <name>kelvaro::PracticePane</name>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Focus on weak spots</source>
        <translation>Schwächen üben</translation>
    </message>
    <message>
        <source>Ask more often for the positions you miss, answer slowly or have not seen for a while. Positions you know still come up.</source>
        <translation>Fragt öfter nach Positionen, die du verfehlst, langsam beantwortest oder länger nicht gesehen hast. Bekannte Positionen kommen weiterhin vor.</translation>
    </message>
    <message>
        <source>Spellings asked</source>
        <translation>Schreibweisen</translation>
    </message>
    <message>
        <source>All spellings</source>
        <translation>Alle Schreibweisen</translation>
    </message>
    <message>
        <source>Common spellings only</source>
        <translation>Nur übliche Schreibweisen</translation>
    </message>
    <message>
        <source>Common spellings leave out E♯, B♯, F♭, C♭ and double sharps and flats.</source>
        <translation>Übliche Schreibweisen lassen Eis, His, Fes, Ces sowie Doppelkreuze und Doppel-b weg.</translation>
    </message>
    <message>
        <source>After an answer</source>
        <translation>Nach einer Antwort</translation>
    </message>
    <message>
        <source>Show the answer after a wrong answer</source>
        <translation>Nach falscher Antwort die Lösung zeigen</translation>
    </message>
    <message>
        <source>While “Try Again.” shows, the right answer lights up where you answer.</source>
        <translation>Solange „Noch mal.“ steht, leuchtet die richtige Antwort dort auf, wo du antwortest.</translation>
    </message>
    <message>
        <source>Show it for</source>
        <translation>Zeigen für</translation>
    </message>
    <message>
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>4 seconds</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <source>until I click or press a key</source>
        <translation>bis ich klicke oder eine Taste drücke</translation>
    </message>
    <message>
        <source>A click or a key goes on to the next question sooner.</source>
        <translation>Ein Klick oder eine Taste führt früher zur nächsten Frage.</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Notennamen zeigen</translation>
    </message>
    <message>
        <source>Off: the staff shows no name in Show note, Flash and Write note, so the note must be read.</source>
        <translation>Aus: Bei „Note zeigen“, „Blitz“ und „Note schreiben“ steht kein Name an den Notenlinien, die Note muss gelesen werden.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesController</name>
    <message>
        <source>Kelvaro Preferences</source>
        <translation>Kelvaro-Einstellungen</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesDialog</name>
    <message>
        <source>Kelvaro Preferences</source>
        <translation>Kelvaro-Einstellungen</translation>
    </message>
    <message>
        <source>Choose at least one string.</source>
        <translation>Wähle mindestens eine Saite.</translation>
    </message>
    <message>
        <source>The low fret is above the high fret.</source>
        <translation>Der untere Bund liegt über dem oberen.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PreferencesPage</name>
    <message>
        <source>Use whole fretboard</source>
        <translation>Ganzes Griffbrett</translation>
    </message>
    <message>
        <source>First 12 frets only</source>
        <translation>Die ersten 12 Bünde</translation>
    </message>
    <message>
        <source>1st position</source>
        <translation>1. Lage</translation>
    </message>
    <message>
        <source>2nd position</source>
        <translation>2. Lage</translation>
    </message>
    <message>
        <source>4th position</source>
        <translation>4. Lage</translation>
    </message>
    <message>
        <source>5th position</source>
        <translation>5. Lage</translation>
    </message>
    <message>
        <source>7th position</source>
        <translation>7. Lage</translation>
    </message>
    <message>
        <source>9th position</source>
        <translation>9. Lage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Drill options</source>
        <translation>Übungsoptionen</translation>
    </message>
    <message>
        <source>Drill mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Drill type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Show this info before drill</source>
        <translation>Diese Info vor der Übung zeigen</translation>
    </message>
    <message>
        <source>Fretboard range</source>
        <translation>Griffbrettbereich</translation>
    </message>
    <message>
        <source>Set fretboard limits</source>
        <translation>Grenzen festlegen</translation>
    </message>
    <message>
        <source>Low fret</source>
        <translation>Unterer Bund</translation>
    </message>
    <message>
        <source>High fret</source>
        <translation>Oberer Bund</translation>
    </message>
    <message>
        <source>Strings available</source>
        <translation>Saiten</translation>
    </message>
    <message>
        <source>Force selected strings</source>
        <translation>Nur gewählte Saiten</translation>
    </message>
    <message>
        <source>1st (High %1)</source>
        <translation>1. (hohe %1)</translation>
    </message>
    <message>
        <source>2nd (%1)</source>
        <translation>2. (%1)</translation>
    </message>
    <message>
        <source>3rd (%1)</source>
        <translation>3. (%1)</translation>
    </message>
    <message>
        <source>4th (%1)</source>
        <translation>4. (%1)</translation>
    </message>
    <message>
        <source>5th (%1)</source>
        <translation>5. (%1)</translation>
    </message>
    <message>
        <source>6th (Low %1)</source>
        <translation>6. (tiefe %1)</translation>
    </message>
    <message>
        <source>Misc settings</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Force string</source>
        <translation>Saite vorgeben</translation>
    </message>
    <message>
        <source>Answer must be on particular string shown next to the note in staff view</source>
        <translation>Die Antwort muss auf der Saite liegen, die neben der Note auf den Notenlinien steht</translation>
    </message>
    <message>
        <source>Allow double flats</source>
        <translation>Doppel-b erlauben</translation>
    </message>
    <message>
        <source>Allow double sharps</source>
        <translation>Doppelkreuze erlauben</translation>
    </message>
    <message>
        <source>White staff</source>
        <translation>Weiße Notenlinien</translation>
    </message>
    <message>
        <source>Left handed fretboard</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>Shake on wrong answer</source>
        <translation>Bei Fehler wackeln</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>1st (%1)</source>
        <translation>1. (%1)</translation>
    </message>
    <message>
        <source>6th (%1)</source>
        <translation>6. (%1)</translation>
    </message>
    <message>
        <source>7th (%1)</source>
        <translation>7. (%1)</translation>
    </message>
    <message>
        <source>8th (%1)</source>
        <translation>8. (%1)</translation>
    </message>
    <message>
        <source>4th (Low %1)</source>
        <translation>4. (tiefe %1)</translation>
    </message>
    <message>
        <source>5th (Low %1)</source>
        <translation>5. (tiefe %1)</translation>
    </message>
    <message>
        <source>7th (Low %1)</source>
        <translation>7. (tiefe %1)</translation>
    </message>
    <message>
        <source>8th (Low %1)</source>
        <translation>8. (tiefe %1)</translation>
    </message>
</context>
<context>
    <name>kelvaro::ProgressController</name>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Export the history as JSON</source>
        <translation>Verlauf als JSON exportieren</translation>
    </message>
    <message>
        <source>Export the history as CSV</source>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; the history was not exported.</source>
        <translation>%1 ist keine gewöhnliche Datei; der Verlauf wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>The history could not be read; nothing was exported.</source>
        <translation>Der Verlauf konnte nicht gelesen werden; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>Exporting the history to %1…</source>
        <translation>Der Verlauf wird nach %1 exportiert…</translation>
    </message>
    <message>
        <source>The history was exported to %1.</source>
        <translation>Der Verlauf wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Kelvaro Progress</source>
        <translation>Kelvaro-Fortschritt</translation>
    </message>
    <message>
        <source>Delete every recorded answer? This cannot be undone.</source>
        <translation>Alle gespeicherten Antworten löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>String %1, fret %2 (%3): %4 % right of %5, %L6 s</source>
        <translation>Saite %1, Bund %2 (%3): %4 % richtig von %5, %L6 s</translation>
    </message>
</context>
<context>
    <name>kelvaro::ProgressWindow</name>
    <message>
        <source>Instrument: %1</source>
        <translation>Instrument: %1</translation>
    </message>
    <message>
        <source>Loading the history…</source>
        <translation>Der Verlauf wird geladen…</translation>
    </message>
    <message>
        <source>Review due positions</source>
        <translation>Fällige Positionen wiederholen</translation>
    </message>
    <message>
        <source>&amp;Heatmap on the fretboard</source>
        <translation>&amp;Heatmap auf dem Griffbrett</translation>
    </message>
    <message>
        <source>Colours each position by this skill&apos;s figures while no drill runs.</source>
        <translation>Färbt jede Position nach den Werten dieser Fertigkeit, solange keine Übung läuft.</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Weakest positions</source>
        <translation>Schwächste Positionen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Drill type</source>
        <translation>Übungsart</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Success rate</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>stopped after %1 of %2</source>
        <translation>nach %1 von %2 beendet</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON exportieren …</translation>
    </message>
    <message>
        <source>Delete all history…</source>
        <translation>Gesamten Verlauf löschen …</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>1 position due for review</source>
        <translation>1 Position zur Wiederholung fällig</translation>
    </message>
    <message>
        <source>No answers for this skill yet.</source>
        <translation>Noch keine Antworten für diese Fertigkeit.</translation>
    </message>
    <message>
        <source>Heatmap measure</source>
        <translation>Maß der Heatmap</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Name note: position to name</source>
        <translation>Note benennen: Position zu Name</translation>
    </message>
    <message>
        <source>Show note: staff to position</source>
        <translation>Note zeigen: Notenlinien zu Position</translation>
    </message>
    <message>
        <source>Write note: position to staff</source>
        <translation>Note schreiben: Position zu Notenlinien</translation>
    </message>
    <message>
        <source>Flash: note to position</source>
        <translation>Blitz: Note zu Position</translation>
    </message>
    <message>
        <source>Visualize: name from memory</source>
        <translation>Vorstellen: Name aus dem Gedächtnis</translation>
    </message>
    <message>
        <source>Hear note: sound to position</source>
        <translation>Note hören: Klang zu Position</translation>
    </message>
    <message>
        <source>Kelvaro Progress</source>
        <translation>Kelvaro-Fortschritt</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n positions due for review</source>
        <translation>
            <numerusform>%n Position zur Wiederholung fällig</numerusform>
            <numerusform>%n Positionen zur Wiederholung fällig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PromptView</name>
    <message>
        <source>Click the name of the note at:</source>
        <translation>Welche Note liegt bei:</translation>
    </message>
</context>
<context>
    <name>kelvaro::SoundController</name>
    <message>
        <source>No input: answer with the mouse.</source>
        <translation>Kein Eingang: Antworte mit der Maus.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module could not be loaded (%1).</source>
        <translation>Ton ist aus: Das Tonmodul konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>Sound is off: the sound module %1 is incomplete or does not match this version of Kelvaro.</source>
        <translation>Ton ist aus: Das Tonmodul %1 ist unvollständig oder passt nicht zu dieser Version von Kelvaro.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module could not start.</source>
        <translation>Ton ist aus: Das Tonmodul konnte nicht starten.</translation>
    </message>
    <message>
        <source>Sound is off: the sound module is not installed.</source>
        <translation>Ton ist aus: Das Tonmodul ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>kelvaro::SoundPane</name>
    <message>
        <source>Voice</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Follow the skin</source>
        <translation>Wie das Aussehen</translation>
    </message>
    <message>
        <source>Nylon-string guitar</source>
        <translation>Konzertgitarre (Nylonsaiten)</translation>
    </message>
    <message>
        <source>Steel-string guitar</source>
        <translation>Westerngitarre (Stahlsaiten)</translation>
    </message>
    <message>
        <source>Electric guitar</source>
        <translation>E-Gitarre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play a position when it is clicked outside a drill</source>
        <translation>Angeklickte Position spielen (ohne Übung)</translation>
    </message>
    <message>
        <source>Play each question&apos;s note</source>
        <translation>Den Ton jeder Frage spielen</translation>
    </message>
    <message>
        <source>Play the right note after a wrong answer</source>
        <translation>Nach falscher Antwort den richtigen Ton spielen</translation>
    </message>
    <message>
        <source>A bass plays with the electric bass voice; the list is for guitars.</source>
        <translation>Ein Bass klingt als E-Bass; die Liste gilt für Gitarren.</translation>
    </message>
    <message>
        <source>A ukulele plays with the nylon-string voice; the list is for guitars.</source>
        <translation>Eine Ukulele klingt mit Nylonsaiten; die Liste gilt für Gitarren.</translation>
    </message>
</context>
<context>
    <name>kelvaro::StatisticsPanel</name>
    <message>
        <source>Move the statistics panel</source>
        <translation>Statistik verschieben</translation>
    </message>
</context>
<context>
    <name>kelvaro::TitleBar</name>
    <message>
        <source>Progress (Ctrl+H)</source>
        <translation>Fortschritt (Strg+H)</translation>
    </message>
    <message>
        <source>Preferences (Ctrl+,)</source>
        <translation>Einstellungen (Strg+,)</translation>
    </message>
    <message>
        <source>Switch between the classical and the electric guitar</source>
        <translation type="vanished">Zwischen Konzert- und E-Gitarre wechseln</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximise or restore (F11)</source>
        <translation>Maximieren oder wiederherstellen (F11)</translation>
    </message>
    <message>
        <source>Close Kelvaro</source>
        <translation>Kelvaro schließen</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Drag the logo to move the window.</source>
        <translation>Zum Verschieben des Fensters das Logo ziehen.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Guitar switch</source>
        <translation>Gitarrenwechsel</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>FRETBOARD TRAINER</source>
        <translation>GRIFFBRETT-TRAINER</translation>
    </message>
</context>
<context>
    <name>kelvaro::TrendChart</name>
    <message>
        <source>No answers yet: a drill&apos;s answers show here.</source>
        <translation>Noch keine Antworten: Hier erscheinen die Antworten einer Übung.</translation>
    </message>
    <message>
        <source>One day of practice so far: a trend shows from the second day on.</source>
        <translation>Bisher ein Übungstag: Ein Verlauf zeigt sich ab dem zweiten Tag.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <source>%L1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramTranslation</name>
    <message>
        <source>english</source>
        <comment>The note names readers of this language expect: english (C D E F G A B), german (C D E F G A H, B for B flat) or solfege (Do Re Mi). A keyword, not shown.</comment>
        <translation>german</translation>
    </message>
</context>
<context>
    <name>kelvaro::InstrumentPane</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Instrument or tuning</source>
        <translation>Instrument oder Stimmung</translation>
    </message>
    <message>
        <source>Frets</source>
        <translation>Bünde</translation>
    </message>
    <message>
        <source>The highest fret of your neck.</source>
        <translation>Der höchste Bund deines Halses.</translation>
    </message>
    <message>
        <source>Capo at fret</source>
        <translation>Kapodaster im Bund</translation>
    </message>
    <message>
        <source>No capo</source>
        <translation>Kein Kapodaster</translation>
    </message>
    <message>
        <source>With a capo on, its fret is played as the open string and nothing below it is asked.</source>
        <translation>Mit Kapodaster gilt sein Bund als leere Saite, und darunter wird nichts gefragt.</translation>
    </message>
    <message>
        <source>Open strings</source>
        <translation>Leere Saiten</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Saiten</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Saite %1</translation>
    </message>
    <message>
        <source>String %1, open note</source>
        <translation>Saite %1, Ton der leeren Saite</translation>
    </message>
    <message>
        <source>String 1 is the highest-sounding string. Choose “Custom tuning” to tune the strings your own way.</source>
        <translation>Saite 1 ist die am höchsten klingende Saite. Wähle „Eigene Stimmung“, um die Saiten selbst zu stimmen.</translation>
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
        <translation>Zur E-Gitarre wechseln</translation>
    </message>
    <message>
        <source>Switch to the classical guitar</source>
        <translation>Zur Konzertgitarre wechseln</translation>
    </message>
    <message>
        <source>Switch to the maple fingerboard</source>
        <translation>Zum Ahorngriffbrett wechseln</translation>
    </message>
    <message>
        <source>Switch to the rosewood fingerboard</source>
        <translation>Zum Palisandergriffbrett wechseln</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Guitar, drop D</source>
        <translation>Gitarre, Drop D</translation>
    </message>
    <message>
        <source>Guitar, D standard</source>
        <translation>Gitarre, D-Standard</translation>
    </message>
    <message>
        <source>Guitar, half a step down</source>
        <translation>Gitarre, einen Halbton tiefer</translation>
    </message>
    <message>
        <source>Guitar, DADGAD</source>
        <translation>Gitarre, DADGAD</translation>
    </message>
    <message>
        <source>Guitar, open G</source>
        <translation>Gitarre, Open G</translation>
    </message>
    <message>
        <source>Guitar, open D</source>
        <translation>Gitarre, Open D</translation>
    </message>
    <message>
        <source>Guitar, open E</source>
        <translation>Gitarre, Open E</translation>
    </message>
    <message>
        <source>7-string guitar</source>
        <translation>7-saitige Gitarre</translation>
    </message>
    <message>
        <source>7-string guitar, drop A</source>
        <translation>7-saitige Gitarre, Drop A</translation>
    </message>
    <message>
        <source>8-string guitar</source>
        <translation>8-saitige Gitarre</translation>
    </message>
    <message>
        <source>4-string bass</source>
        <translation>4-saitiger Bass</translation>
    </message>
    <message>
        <source>5-string bass</source>
        <translation>5-saitiger Bass</translation>
    </message>
    <message>
        <source>6-string bass</source>
        <translation>6-saitiger Bass</translation>
    </message>
    <message>
        <source>Ukulele, high G</source>
        <translation>Ukulele, hohes G</translation>
    </message>
    <message>
        <source>Ukulele, low G</source>
        <translation>Ukulele, tiefes G</translation>
    </message>
    <message>
        <source>Custom tuning</source>
        <translation>Eigene Stimmung</translation>
    </message>
    <message>
        <source>Custom tuning (%1)</source>
        <translation>Eigene Stimmung (%1)</translation>
    </message>
</context>
<context>
    <name>kelvaro::MicrophonePane</name>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Check my input</source>
        <translation>Eingang prüfen</translation>
    </message>
    <message>
        <source>Listens to the room, then to a few notes, and sets the threshold between them</source>
        <translation>Hört erst den Raum, dann ein paar Töne, und setzt die Schwelle dazwischen</translation>
    </message>
    <message>
        <source>What the check found</source>
        <translation>Was die Prüfung ergab</translation>
    </message>
    <message>
        <source>Noise floor</source>
        <translation>Grundrauschen</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Latency: %1</source>
        <translation>Latenz: %1</translation>
    </message>
    <message>
        <source>Measure latency</source>
        <translation>Latenz messen</translation>
    </message>
    <message>
        <source>Plays a few clicks through the speakers and times how long they take to reach the microphone</source>
        <translation>Spielt einige Klicks über die Lautsprecher und misst, wie lange sie bis zum Mikrofon brauchen</translation>
    </message>
    <message>
        <source>Round trip from the speakers to the microphone</source>
        <translation>Umlaufzeit von den Lautsprechern zum Mikrofon</translation>
    </message>
    <message>
        <source>no sound from the input: check the device and channel</source>
        <translation>kein Ton vom Eingang: Gerät und Kanal prüfen</translation>
    </message>
    <message>
        <source>listening for click %1 of %2</source>
        <translation>warte auf Klick %1 von %2</translation>
    </message>
    <message>
        <source>check cancelled: nothing changed</source>
        <translation>Prüfung abgebrochen: nichts geändert</translation>
    </message>
    <message>
        <source>stay quiet for a moment…</source>
        <translation>einen Moment still sein…</translation>
    </message>
    <message>
        <source>now play a few notes, one at a time…</source>
        <translation>jetzt ein paar Töne spielen, einen nach dem anderen…</translation>
    </message>
    <message>
        <source>clipping</source>
        <translation>Übersteuerung</translation>
    </message>
    <message>
        <source>input too quiet: raise the input gain</source>
        <translation>Eingang zu leise: Eingangsverstärkung erhöhen</translation>
    </message>
    <message>
        <source>hum at %1 Hz</source>
        <translation>Brummen bei %1 Hz</translation>
    </message>
    <message>
        <source>input good: threshold set to %1 dBFS</source>
        <translation>Eingang gut: Schwelle auf %1 dBFS gesetzt</translation>
    </message>
    <message>
        <source>no click heard: check that the speakers can reach the microphone</source>
        <translation>kein Klick gehört: prüfen, ob die Lautsprecher das Mikrofon erreichen</translation>
    </message>
    <message>
        <source>round trip: %1 ms</source>
        <translation>Umlaufzeit: %1 ms</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>Noise floor: %1</source>
        <translation>Grundrauschen: %1</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Stop measuring</source>
        <translation>Messung beenden</translation>
    </message>
</context>
</TS>
