#pragma once

#include <QString>
#include <QStringList>

// The bed's own copy of the identifier numbers shared with the display.
// Kept apart from the display's registry on purpose: if either side numbers a
// key differently, the bench shows it as a wrong answer instead of hiding it.
class SimIdentifiers
{
public:
    // The number of a key, or -1 for a key this table does not know.
    static int value(const QString &key);
    // The key of a number, or an empty string.
    static QString name(int value);
    // Like value(), but a key the bed cannot do without: aborts on a typo.
    static int id(const char *key);

    static const QStringList &dayNames();
};

// Fixed vocabulary of the bus.
namespace SimBus {
constexpr quint32 baseToDisplay = 65;
constexpr quint32 displayToBase = 64;
constexpr quint32 audioToDisplay = 16;
constexpr quint32 displayToAudio = 29;

constexpr quint8 msgOperation = 2;
constexpr quint8 msgScreensaver = 3;
constexpr quint8 msgMenu = 4;
constexpr quint8 msgVariable = 5;
constexpr quint8 msgEventlog1 = 6;
constexpr quint8 msgEventlog2 = 7;
constexpr quint8 msgVoiceData = 70;
constexpr quint8 msgVoiceInfo = 71;
constexpr quint8 msgVoiceResend = 72;

constexpr quint8 statusTanningActive = 1;
constexpr quint8 statusTanningEnd = 2;

enum Page : quint8 {
    OperationPage = 0,
    ScreensaverPage = 1,
    PinPage = 2,
    MainMenuPage = 3,
    LanguagePage = 4,
    VideoPage = 5,
    DateTimePage = 6,
    TimerLightPage = 7,
    MaxTanningPage = 8,
    OperatingHoursPage = 9,
    AudioPage = 10,
    AquaPage = 11,
    AromaPage = 12,
    SkinSensorPage = 13,
    UvPage = 14,
    ServicePage = 15,
    EventLogPage = 16,
    AirConPage = 17,
    PreselectionPage = 18,
    BluetoothPage = 19,
    SaveChangesPage = 20,
    SkinSensorSubPage = 21,
    SecurelevelPinPage = 22,
    PersonalPinPage = 23
};

enum Operation : quint16 {
    SunBasic = 1,
    SunMediterran = 2,
    SunCaribic = 3,
    MusicSolarium = 4,
    MusicSalon = 5,
    MusicBluetooth = 6,
    MusicOff = 7,
    Vocara = 8,
    Aircon = 9,
    Aroma = 10,
    RuriRavo = 11,
    ServiceModeOff = 100
};
} // namespace SimBus
