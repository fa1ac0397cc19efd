/*
 * Keeps the program's eight-slot colour table and the fuel, spark and visit trace arrays.
 * loadcolors reads six slots from colors.dat, derives slot 7 as a blend of the background and wire
 * colours, and fills the traces with the wire colour. savecolors writes the six kept slots back in
 * the same layout.
 */
#include "core/colours.h"

#include "platform/programfolder.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

#include <cmath>

namespace korvane {

uint32_t colours[8]{};
uint32_t fueltrace[32][32]{};
uint32_t sparktrace[32][32]{};
uint32_t visittrace[3][32][32]{};

namespace {
// The colour slots colors.dat keeps, in file order; 4 and 7 are derived at run time.
constexpr int keptslots[6]{0, 1, 2, 3, 5, 6};
constexpr int backgroundslot = 0, wireslot = 1, blendslot = 7;

int channel(uint32_t colour, int shift) {
    return int((colour >> shift) & 255);
}
} // namespace

QString coloursfile() {
    return programfolder() + "colors.dat";
}

// Four bytes per kept slot, from the top byte down, giving 24 bytes.
QByteArray encodecolours() {
    QByteArray bytes;
    for (int slot : keptslots)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(channel(colours[slot], shift)));
    return bytes;
}

void decodecolours(const QByteArray &bytes) {
    // Bytes past the end read as 0, so a short or empty file leaves the remaining slots at 0. Each
    // slot's first byte is skipped, and only the low three bytes are kept.
    auto byteat = [&bytes](int i) { return i < bytes.size() ? uint32_t(uint8_t(bytes[i])) : 0u; };
    for (int k = 0; k < 6; ++k)
        colours[keptslots[k]] =
            byteat(4 * k + 1) << 16 | byteat(4 * k + 2) << 8 | byteat(4 * k + 3);
    colours[blendslot] = blendcolour(colours[backgroundslot], colours[wireslot]);
}

// Mixes each channel as 0.3 of the background plus 0.68 of the wire, rounded. For a background of
// 100 and a wire of 200 that gives 30 + 136 = 166. The top byte stays 0.
uint32_t blendcolour(uint32_t background, uint32_t wire) {
    uint32_t blend = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double mixed = 0.3 * channel(background, shift) + 0.68 * channel(wire, shift);
        blend |= uint32_t(std::nearbyint(mixed)) << shift;
    }
    return blend;
}

void resettraces(uint32_t colour) {
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            fueltrace[x][y] = sparktrace[x][y] = colour;
    // Only the first 24 rows and columns of each visit map are filled.
    for (auto &map : visittrace)
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y)
                map[x][y] = colour;
}

void loadcolors() {
    QByteArray bytes;
    // The read result is not checked, and whatever bytes were read are decoded.
    readwholefile(coloursfile(), coloursbytes, bytes);
    decodecolours(bytes);
    resettraces(colours[wireslot]);
}

QString savecolors() {
    return writewholefile(coloursfile(), encodecolours());
}

} // namespace korvane
