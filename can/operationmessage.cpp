/*
 * Bytes 1 to 3 of the frame are cut into 2-bit fields, and small helpers turn each component's
 * fields into button, switch and quick-start values. The remaining bytes give the service mode,
 * flags, language and brightness.
 */
#include "operationmessage.h"

static OperationComponentState sun(uchar s1, uchar s2, uchar s3)
{
    OperationComponentState c;
    c.name = "sun";
    c.state1 = s1;
    c.state2 = s2;
    c.state3 = s3;
    // The highest program that is on wins: states 2, 0, 2 give config 3.
    c.config = s3 == 2 ? 3 : s2 == 2 ? 2 : s1 == 2 ? 1 : 0;
    c.visible = s1 != 0 || s2 != 0 || s3 != 0;
    // Being present is enough to count as on here, unlike audio, which needs a source in state 2.
    c.onOffSetting = c.visible;
    c.qsState = c.visible ? 2 : 0;
    return c;
}

// a1 solarium, a2 salon, a3 bluetooth; the fourth button is "Off".
static OperationComponentState audio(uchar a1, uchar a2, uchar a3)
{
    OperationComponentState c;
    c.name = "audio";
    c.state1 = a1;
    c.state2 = a2;
    c.state3 = a3;
    c.visible = a1 != 0 || a2 != 0 || a3 != 0;
    if (!c.visible)
        return c;
    c.state4 = 1;
    c.onOffSetting = true;
    c.qsState = 2;
    // If several sources are on, salon goes before bluetooth and bluetooth before solarium.
    if (a2 == 2) {
        c.config = 2;
    } else if (a3 == 2) {
        c.config = 3;
    } else if (a1 == 2) {
        c.config = 1;
    } else { // present, music off
        c.state4 = 2;
        c.config = 4;
        c.onOffSetting = false;
        c.qsState = 1;
    }
    return c;
}

static OperationComponentState switchComponent(const char *name, uchar v)
{
    OperationComponentState c;
    c.name = name;
    c.onOffSetting = v == 2;
    c.qsState = v;
    // A state of 3 still reaches qsState but hides the component.
    c.visible = v == 1 || v == 2;
    return c;
}

OperationMessage OperationMessage::decode(const uchar *frame, quint32 tanningActiveBit,
                                          quint32 tanningEndBit)
{
    // For a byte of 0x24, shifts 0, 2 and 4 give 0, 1 and 2.
    const auto field = [frame](int byte, int shift) { return uchar((frame[byte] >> shift) & 3); };

    OperationMessage m;
    m.components[Sun] = sun(field(1, 0), field(1, 2), field(1, 4));
    // Salon comes from the higher bits of byte 2 and bluetooth from the lowest, hence shift 2
    // before shift 0.
    m.components[Audio] = audio(field(1, 6), field(2, 2), field(2, 0));
    m.components[Vocara] = switchComponent("vocara", field(2, 4));
    m.components[Aircon] = switchComponent("aircon", field(2, 6));
    m.components[Aroma] = switchComponent("aroma", field(3, 0));
    m.components[RuriRavo] = switchComponent("ruriRavo", field(3, 2));
    m.serviceMode = frame[4];
    m.tanningEnd = (frame[5] & tanningEndBit) != 0;
    m.language = frame[6];
    m.brightness = frame[4] == 0 && (frame[5] & tanningActiveBit) != 0 ? 30 : 100;
    return m;
}

const QString &OperationMessage::componentName(int index)
{
    static const QString names[ComponentCount] = {
        QStringLiteral("sun"),    QStringLiteral("audio"), QStringLiteral("vocara"),
        QStringLiteral("aircon"), QStringLiteral("aroma"), QStringLiteral("ruriRavo")};
    return names[index];
}
