<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CANinterface</name>
    <message>
        <location filename="../can/caninterface.cpp" line="+173"/>
        <source>Error creating device &apos;%1&apos;</source>
        <translation>Fehler beim Anlegen des Geräts &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason: &apos;%1&apos;</source>
        <translation>Ursache: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+40"/>
        <location line="+28"/>
        <source>Error &apos;%1&apos;</source>
        <translation>Fehler &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+40"/>
        <location line="+28"/>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>CAN Bus</source>
        <translation>CAN-Bus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>connection timeout</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>service mode without tanning</source>
        <translation>Servicemodus ohne Besonnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>service mode with tanning</source>
        <translation>Servicemodus mit Besonnung</translation>
    </message>
    <message>
        <location filename="../can/valueformatter.cpp" line="+263"/>
        <location line="+34"/>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+61"/>
        <source>not in system</source>
        <translation>nicht im System</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>solarium</source>
        <translation>Solarium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>salon</source>
        <translation>Studio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>show %1</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on-US</source>
        <translation>ein-US</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pulsecode</source>
        <translation>Pulscode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MP3-internal</source>
        <translation>MP3-intern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studio Line-In</source>
        <translation>Studio Line-In</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3-external (Line-In)</source>
        <translation>MP3-extern (Line-In)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Doorcontact</source>
        <translation>Türkontakt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>code changed</source>
        <translation>Code geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no selection</source>
        <translation>keine Auswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>language...</source>
        <translation>Sprache...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>QVD Sound: %1</source>
        <translation>QVD Sound: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvani: %1</source>
        <translation>Orvani: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1.%2.20%3 dd.mm.yyyy</source>
        <translation>%1.%2.20%3 TT.MM.JJJJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SW-typ unknown</source>
        <translation>SW-Typ unbekannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SW-Variant unknown: %1</source>
        <translation>SW-Variante unbekannt: %1</translation>
    </message>
</context>
<context>
    <name>DatumForm</name>
    <message>
        <location filename="../qml/custom/DatumForm.qml" line="+96"/>
        <source>[ dd.mm.yy ]</source>
        <translation>[ TT.MM.JJ ]</translation>
    </message>
</context>
<context>
    <name>Debug</name>
    <message>
        <location filename="../qml/Debug.qml" line="+13"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>40%</source>
        <translation>40%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30%</source>
        <translation>30%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>receive on</source>
        <translation>Empfang ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>receive off</source>
        <translation>Empfang aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>send on</source>
        <translation>Senden ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>send off</source>
        <translation>Senden aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
</context>
<context>
    <name>DebugServiceReport</name>
    <message>
        <location filename="../qml/DebugServiceReport.qml" line="+31"/>
        <source>Saving to the stick …</source>
        <translation>Wird auf den Stick gespeichert …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plug in a USB stick with the folder brevanto/service/ to save the report.</source>
        <translation>Stecken Sie einen USB-Stick mit dem Ordner brevanto/service/ ein, um den Bericht zu speichern.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAN link</source>
        <translation>CAN-Verbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free on the SD card</source>
        <translation>Frei auf der SD-Karte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System running for</source>
        <translation>Laufzeit des Systems</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display running for</source>
        <translation>Laufzeit des Displays</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bus recording</source>
        <translation>Busaufzeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link statistics</source>
        <translation>Verbindungsstatistik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to stick</source>
        <translation>Auf Stick speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Eventlog</name>
    <message>
        <location filename="../qml/custom/Eventlog.qml" line="+52"/>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EventID</source>
        <translation>Ereignis-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tanningtime</source>
        <translation>Besonnungszeit</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../qml/Servicemenu/Language.qml" line="+13"/>
        <source>language servicemenu</source>
        <translation>Sprache Servicemenü</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/Servicemenu/MainMenu.qml" line="+17"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date / time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decorative light</source>
        <translation>Dekolicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum tanning time</source>
        <translation>Max. Besonnungszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ruriRavo</source>
        <translation>ruriRavo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aircon / ventilation</source>
        <translation>Klima / Lüftung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eventlog</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>main menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>MediaLibrary</name>
    <message>
        <location filename="../qml/custom/MediaLibrary.qml" line="+82"/>
        <source>before</source>
        <translation>vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after</source>
        <translation>nachher</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Really delete selected files?</source>
        <translation>Ausgewählte Dateien wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MenuPageForm</name>
    <message>
        <location filename="../qml/Servicemenu/MenuPageForm.qml" line="+50"/>
        <source>DEMOMODE</source>
        <translation>DEMOMODUS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>store</source>
        <translation>speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <location filename="../qml/Servicemenu/Notification.qml" line="+14"/>
        <source>notify title</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notify text</source>
        <translation>Hinweistext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <location filename="../qml/stores/OperationModel.qml" line="+11"/>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Solarium</source>
        <translation>Solarium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salon</source>
        <translation>Salon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice</source>
        <translation>Sprachführung</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Aircon</source>
        <translation>Klima</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
</context>
<context>
    <name>OperationComp</name>
    <message>
        <location filename="../qml/OperationComp.qml" line="+88"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <location filename="../qml/Servicemenu/Pin.qml" line="+48"/>
        <source>service code</source>
        <translation>Servicecode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QVD7-Basis flash write cycles:</source>
        <translation>QVD7-Basis Flash-Schreibzyklen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ruriRavo testcycle</source>
        <translation>ruriRavo Testzyklus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Music nonstop</source>
        <translation>Musik nonstop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decorative light</source>
        <translation>Dekolicht</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <location filename="../qml/custom/PinKeypad.qml" line="+39"/>
        <source>this choice is not possible</source>
        <translation>Diese Auswahl ist nicht möglich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>misentry, not identical</source>
        <translation>Fehleingabe, nicht identisch</translation>
    </message>
</context>
<context>
    <name>PinKeypadForm</name>
    <message>
        <location filename="../qml/custom/PinKeypadForm.qml" line="+77"/>
        <source>entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>store</source>
        <translation>speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>reset</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>PinSwitch</name>
    <message>
        <location filename="../qml/Servicemenu/PinSwitch.qml" line="+45"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>SaveChanges</name>
    <message>
        <location filename="../qml/Servicemenu/SaveChanges.qml" line="+39"/>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discarded</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>verwerfen</translation>
    </message>
</context>
<context>
    <name>ScreenTest</name>
    <message>
        <location filename="../qml/Servicemenu/ScreenTest.qml" line="+33"/>
        <source>click to continue, doubleclick to close</source>
        <translation>Tippen: weiter, Doppeltippen: schließen</translation>
    </message>
</context>
<context>
    <name>SecurelevelPin</name>
    <message>
        <location filename="../qml/Servicemenu/SecurelevelPin.qml" line="+40"/>
        <source>Enter service code 2</source>
        <translation>Servicecode 2 eingeben</translation>
    </message>
</context>
<context>
    <name>SecurityLock</name>
    <message>
        <location filename="../qml/custom/SecurityLock.qml" line="+41"/>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>click to unlock</source>
        <translation>Tippen zum Entsperren</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <location filename="../service/servicereport.cpp" line="+128"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 d %2</source>
        <translation>%1 T %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>silent after a write error</source>
        <translation>stumm nach einem Schreibfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offline</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no SD card</source>
        <translation>keine SD-Karte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 frames recorded, ring of %2 MB</source>
        <translation>%1 Frames aufgezeichnet, Ringspeicher %2 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
</context>
<context>
    <name>SettingsCatalogue</name>
    <message>
        <location filename="../qml/custom/HoldTimer.qml" line="+19"/>
        <location filename="../qml/Servicemenu/SettingsPages.js" line="+53"/>
        <source>Hold for 2 sec to activate</source>
        <translation>Zum Auslösen 2 s gedrückt halten</translation>
    </message>
    <message>
        <location filename="../qml/Servicemenu/SettingsPages.js" line="+49"/>
        <source>Video / Picture</source>
        <translation>Video / Bild</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+41"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Picture time</source>
        <translation>Bildanzeigedauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playlist start</source>
        <translation>Playlist Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playlist end</source>
        <translation>Playlist Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Library</source>
        <translation>Mediathek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Decorative light</source>
        <translation>Dekolicht</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Monday - Sunday A</source>
        <translation>Montag - Sonntag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday - Sunday B</source>
        <translation>Montag - Sonntag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday A</source>
        <translation>Montag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday B</source>
        <translation>Montag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday A</source>
        <translation>Dienstag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday B</source>
        <translation>Dienstag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday A</source>
        <translation>Mittwoch A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday B</source>
        <translation>Mittwoch B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday A</source>
        <translation>Donnerstag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday B</source>
        <translation>Donnerstag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday A</source>
        <translation>Freitag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday B</source>
        <translation>Freitag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday A</source>
        <translation>Samstag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday B</source>
        <translation>Samstag B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday A</source>
        <translation>Sonntag A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday B</source>
        <translation>Sonntag B</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+3"/>
        <source>Maximum tanning time</source>
        <translation>Maximale Besonnungszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+114"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+115"/>
        <location line="+116"/>
        <source>Tubes</source>
        <translation>Röhren</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+117"/>
        <location line="+114"/>
        <source>Facial tanner</source>
        <translation>Gesichtsbräuner</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+119"/>
        <source>Number of sunbaths</source>
        <translation>Anzahl Besonnungen</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+7"/>
        <location line="+35"/>
        <source>Basic settings - 1</source>
        <translation>Grundeinstellungen - 1</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+7"/>
        <location line="+35"/>
        <source>Basic settings - 2</source>
        <translation>Grundeinstellungen - 2</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+313"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>MP3 </source>
        <translation>MP3 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Studiomusic</source>
        <translation>Studiomusik</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+128"/>
        <location line="+182"/>
        <source>vocara</source>
        <translation>vocara</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+131"/>
        <source>Music nonstop</source>
        <translation>Musik nonstop</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+214"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="-213"/>
        <source>Volume video</source>
        <translation>Lautstärke Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume adaption</source>
        <translation>Lautstärkeanpassung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equalizer studio</source>
        <translation>Equalizer Studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equalizer MP3</source>
        <translation>Equalizer MP3</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+9"/>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+166"/>
        <location line="+141"/>
        <source>ruriRavo</source>
        <translation>ruriRavo</translation>
    </message>
    <message>
        <location line="-303"/>
        <source>Test &amp; Init</source>
        <translation>Test &amp; Init</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+301"/>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <location line="-431"/>
        <source>Monday - Sunday</source>
        <translation>Montag - Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Aircon / ventilation</source>
        <translation>Klima / Lüftung</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>kivaro</source>
        <translation>kivaro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Basic settings - 3</source>
        <translation>Grundeinstellungen - 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor check</source>
        <translation>Sensorprüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UV level</source>
        <translation>UV-Stufe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eer adjust 1</source>
        <translation>EER-Abgleich 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eer adjust 2</source>
        <translation>EER-Abgleich 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+204"/>
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+211"/>
        <source>Service-Code Level 1</source>
        <translation>Service-Code Stufe 1</translation>
    </message>
    <message>
        <location line="-210"/>
        <location line="+214"/>
        <source>Service-Code Level 2</source>
        <translation>Service-Code Stufe 2</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+217"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+223"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Servicemode</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interiour display</source>
        <translation>Innendisplay</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+240"/>
        <source>Solarium identification</source>
        <translation>Solarium-Kennung</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>Touchscreen test</source>
        <translation>Touchscreen-Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Eventlog</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>[ min. ]</source>
        <translation>[ Min. ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ hrs. ]</source>
        <translation>[ Std. ]</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+237"/>
        <location line="+20"/>
        <source>testcycle</source>
        <translation>Testzyklus</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>endurance testcycle</source>
        <translation>Dauertestzyklus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aroma status</source>
        <translation>Aromastatus</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>cycle time</source>
        <translation>Zykluszeit</translation>
    </message>
    <message>
        <location line="-270"/>
        <source>[ sec. ]</source>
        <translation>[ Sek. ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ dB ]</source>
        <translation>[ dB ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ % ]</source>
        <translation>[ % ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ 0-9 ]</source>
        <translation>[ 0-9 ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ 5-9 ]</source>
        <translation>[ 5-9 ]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Not possible at the moment</source>
        <translation>Zurzeit nicht möglich</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>playlist start</source>
        <translation>Playlist Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist end</source>
        <translation>Playlist Ende</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>playlist start picture time</source>
        <translation>Bildanzeigedauer Playlist Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist end picture time</source>
        <translation>Bildanzeigedauer Playlist Ende</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>dynamic light</source>
        <translation>Dynamisches Licht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beauty booster</source>
        <translation>Beauty-Booster</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>MP3 - internal</source>
        <translation>MP3 - intern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 - external / 
 bluetooth</source>
        <translation>MP3 - extern / 
 Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB MP3</source>
        <translation>USB-MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studio Line-in</source>
        <translation>Studio-Line-in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. of channels</source>
        <translation>Anzahl Kanäle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BCD - / Pulse - Code</source>
        <translation>BCD- / Puls-Code</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vocara language</source>
        <translation>vocara-Sprache</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source music nonstop</source>
        <translation>Quelle Musik nonstop</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume tanning</source>
        <translation>Lautstärke Besonnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume standby</source>
        <translation>Lautstärke Standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max. volume</source>
        <translation>Max. Lautstärke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Video-Volume standby</source>
        <translation>Video-Lautstärke Standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video-Volume Fan run-on</source>
        <translation>Video-Lautstärke Ablüften</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume vocara</source>
        <translation>Lautstärke vocara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume studio</source>
        <translation>Lautstärke Studio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic volume adjustment</source>
        <translation>Dynamische Lautstärkeanpassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>High Bass</source>
        <translation>Oberer Bass</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>Low Bass</source>
        <translation>Tiefer Bass</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>spray time</source>
        <translation>Sprühzeit</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>aroma cabin automatic</source>
        <translation>Aroma Kabine Automatik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aroma cabin cycles per hour</source>
        <translation>Aroma Kabine Zyklen pro Stunde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kivaro-only</source>
        <translation>Nur Kivaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Display</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivaro tanning time</source>
        <translation>Kivaro-Besonnungszeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target value quicktest</source>
        <translation>Sollwert Schnelltest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melanin min.</source>
        <translation>Melanin min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melanin min. runtime</source>
        <translation>Laufzeit Melanin min.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sensor - Check</source>
        <translation>Sensor-Prüfung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First upload</source>
        <translation>Erster Upload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last upload</source>
        <translation>Letzter Upload</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mainboard application</source>
        <translation>Hauptplatine Applikation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mainboard bootloader</source>
        <translation>Hauptplatine Bootloader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>int. display</source>
        <translation>Innendisplay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ext. display</source>
        <translation>Außendisplay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audiomodul</source>
        <translation>Audiomodul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dynamic light modul</source>
        <translation>Dynamic-Light-Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACS-modul</source>
        <translation>ACS-Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua-Aroma-modul</source>
        <translation>Aqua-Aroma-Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velanor-modul</source>
        <translation>Velanor-Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth-modul</source>
        <translation>Bluetooth-Modul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dali-modul</source>
        <translation>Dali-Modul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service without tanning</source>
        <translation>Service ohne Besonnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service with tanning</source>
        <translation>Service mit Besonnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration code</source>
        <translation>Konfigurationscode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant code</source>
        <translation>Variantencode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Touchscreen Test</source>
        <translation>Touchscreen-Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Test</source>
        <translation>Bildschirmtest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU Temperature</source>
        <translation>CPU-Temperatur</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+12"/>
        <source>Aircondition</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Start level body fan</source>
        <translation>Startstufe Körperlüfter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UV Typ</source>
        <translation>UV-Typ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powerlevel</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A-ON</source>
        <translation>A-EIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A-OFF</source>
        <translation>A-AUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B-ON</source>
        <translation>B-EIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B-OFF</source>
        <translation>B-AUS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>TouchTest</name>
    <message>
        <location filename="../qml/Servicemenu/TouchTest.qml" line="+57"/>
        <source>press and hold to draw, doubleclick to close</source>
        <translation>Gedrückt halten: zeichnen, Doppeltippen: schließen</translation>
    </message>
</context>
<context>
    <name>UhrzeitForm</name>
    <message>
        <location filename="../qml/custom/UhrzeitForm.qml" line="+78"/>
        <source>[ 24h ]</source>
        <translation>[ 24 h ]</translation>
    </message>
</context>
<context>
    <name>UsbStorageMedia</name>
    <message>
        <location filename="../qml/Servicemenu/UsbStorageMedia.qml" line="+14"/>
        <source>Insert or remove and reinsert USB storage device.</source>
        <translation>USB-Speicher einstecken oder abziehen und wieder einstecken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not copied: %1</source>
        <translation>Nicht kopiert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert sdcard and RESTART SYSTEM!</source>
        <translation>SD-Karte einsetzen und SYSTEM NEU STARTEN!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Uploading files</source>
        <translation>Dateien werden hochgeladen</translation>
    </message>
</context>
<context>
    <name>UsbStorageProcessPending</name>
    <message>
        <location filename="../qml/Servicemenu/UsbStorageProcessPending.qml" line="+46"/>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update was not installed; the display keeps its present software.</source>
        <translation>Die Aktualisierung wurde nicht installiert; das Display behält seine bisherige Software.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UsbStorageUpdate</name>
    <message>
        <location filename="../qml/Servicemenu/UsbStorageUpdate.qml" line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UsbStorageUpdateModel</name>
    <message>
        <location filename="../storage/usbstorageupdatemodel.cpp" line="+121"/>
        <source>no update bundle</source>
        <translation>keine Aktualisierungsdatei</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>installation ended with result %1</source>
        <translation>Installation mit Ergebnis %1 beendet</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RAUC did not answer within %1 seconds</source>
        <translation>RAUC hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+194"/>
        <source>brevanto</source>
        <translation>brevanto</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Update pending</source>
        <translation>Aktualisierung läuft</translation>
    </message>
</context>
</TS>
