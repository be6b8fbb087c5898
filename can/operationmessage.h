#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// One component as the operation screen shows it: which program buttons are
// shown and lit, which program is on, the switch state and the quick-start
// state.
struct OperationComponentState
{
    const char *name = "";
    uchar state1 = 0;
    uchar state2 = 0;
    uchar state3 = 0;
    uchar state4 = 0;
    uchar config = 0;
    bool onOffSetting = false;
    uchar qsState = 0;
    bool visible = false;
};

// The base controller's operation message, unpacked. Each component arrives
// as a 2-bit state (0 not present, 1 present and off, 2 on; 3 is passed on).
struct OperationMessage
{
    enum Component { Sun, Audio, Vocara, Aircon, Aroma, RuriRavo, ComponentCount };

    std::array<OperationComponentState, ComponentCount> components;
    uchar serviceMode = 0; // 1 without tanning, 2 with tanning, else none
    bool tanningEnd = false;
    uchar language = 0;
    int brightness = 100; // dimmed to 30 while tanning runs outside service mode

    // frame: the 8 data bytes; the two bits are the registry's tanning_active
    // and tanning_end.
    static OperationMessage decode(const uchar *frame, quint32 tanningActiveBit,
                                   quint32 tanningEndBit);
    // The component's name as the UI gets it (the name in components[index]);
    // shared text, so handing it out costs no allocation.
    static const QString &componentName(int index);
};
