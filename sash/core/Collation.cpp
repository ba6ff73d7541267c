#include "sash/core/Collation.h"

#include "sash/core/CodePage.h"

#include <algorithm>
#include <iterator>

namespace
{
// The Latin letters beyond ASCII, one character per code point, from
// U+00C0 and from U+1E00: a lower-case letter is the base letter of the
// character in that place (what is left with its accents, hooks and strokes
// taken off, in lower case); an upper-case letter stands for two (see
// s_aPairs); '.' marks a character with no base letter of its own (a sign,
// or a letter of its own such as "ə"), which s_aOthers may still fold.
constexpr char s_aLatin[] = "aaaaaaAceeeeiiii"   // U+00C0 ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
                            "dnooooo.ouuuuyTS"   // U+00D0 ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
                            "aaaaaaAceeeeiiii"   // U+00E0 àáâãäåæçèéêëìíîï
                            "dnooooo.ouuuuyTy"   // U+00F0 ðñòóôõö÷øùúûüýþÿ
                            "aaaaaaccccccccdd"   // U+0100 ĀāĂăĄąĆćĈĉĊċČčĎď
                            "ddeeeeeeeeeegggg"   // U+0110 ĐđĒēĔĕĖėĘęĚěĜĝĞğ
                            "gggghhhhiiiiiiii"   // U+0120 ĠġĢģĤĥĦħĨĩĪīĬĭĮį
                            "iiIIjjkkklllllll"   // U+0130 İıĲĳĴĵĶķĸĹĺĻļĽľĿ
                            "lllnnnnnn.nnoooo"   // U+0140 ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
                            "ooOOrrrrrrssssss"   // U+0150 ŐőŒœŔŕŖŗŘřŚśŜŝŞş
                            "ssttttttuuuuuuuu"   // U+0160 ŠšŢţŤťŦŧŨũŪūŬŭŮů
                            "uuuuwwyyyzzzzzzs"   // U+0170 ŰűŲųŴŵŶŷŸŹźŻżŽžſ
                            "bbbb...ccdddd..."   // U+0180 ƀƁƂƃƄƅƆƇƈƉƊƋƌƍƎƏ
                            ".ffg...ikkl..nno"   // U+0190 ƐƑƒƓƔƕƖƗƘƙƚƛƜƝƞƟ
                            "oo..pp.....ttttu"   // U+01A0 ƠơƢƣƤƥƦƧƨƩƪƫƬƭƮƯ
                            "u.vyyzz........."   // U+01B0 ưƱƲƳƴƵƶƷƸƹƺƻƼƽƾƿ
                            "....DDDLLLNNNaai"   // U+01C0 ǀǁǂǃǄǅǆǇǈǉǊǋǌǍǎǏ
                            "ioouuuuuuuuuu.aa"   // U+01D0 ǐǑǒǓǔǕǖǗǘǙǚǛǜǝǞǟ
                            "aaAAggggkkoooo.."   // U+01E0 ǠǡǢǣǤǥǦǧǨǩǪǫǬǭǮǯ
                            "jDDDgg..nnaaAAoo"   // U+01F0 ǰǱǲǳǴǵǶǷǸǹǺǻǼǽǾǿ
                            "aaaaeeeeiiiioooo"   // U+0200 ȀȁȂȃȄȅȆȇȈȉȊȋȌȍȎȏ
                            "rrrruuuusstt..hh"   // U+0210 ȐȑȒȓȔȕȖȗȘșȚțȜȝȞȟ
                            "nd..zzaaeeoooooo"   // U+0220 ȠȡȢȣȤȥȦȧȨȩȪȫȬȭȮȯ
                            "ooyylntj..acclts"   // U+0230 ȰȱȲȳȴȵȶȷȸȹȺȻȼȽȾȿ
                            "z..b..eejjqqrryy"   // U+0240 ɀɁɂɃɄɅɆɇɈɉɊɋɌɍɎɏ
                            "...b.cdd.......j"   // U+0250 ɐɑɒɓɔɕɖɗɘəɚɛɜɝɞɟ
                            "g.....h.i..lll.."   // U+0260 ɠɡɢɣɤɥɦɧɨɩɪɫɬɭɮɯ
                            ".mnn.o......rrr."   // U+0270 ɰɱɲɳɴɵɶɷɸɹɺɻɼɽɾɿ
                            "..s.j...t..v...."   // U+0280 ʀʁʂʃʄʅʆʇʈʉʊʋʌʍʎʏ
                            "zz...........j.."   // U+0290 ʐʑʒʓʔʕʖʗʘʙʚʛʜʝʞʟ
                            "q..............."   // U+02A0 ʠʡʢʣʤʥʦʧʨʩʪʫʬʭʮʯ
    ;
constexpr char s_aLatinMore[] = "aabbbbbbccdddddd"   // U+1E00 ḀḁḂḃḄḅḆḇḈḉḊḋḌḍḎḏ
                                "ddddeeeeeeeeeeff"   // U+1E10 ḐḑḒḓḔḕḖḗḘḙḚḛḜḝḞḟ
                                "gghhhhhhhhhhiiii"   // U+1E20 ḠḡḢḣḤḥḦḧḨḩḪḫḬḭḮḯ
                                "kkkkkkllllllllmm"   // U+1E30 ḰḱḲḳḴḵḶḷḸḹḺḻḼḽḾḿ
                                "mmmmnnnnnnnnoooo"   // U+1E40 ṀṁṂṃṄṅṆṇṈṉṊṋṌṍṎṏ
                                "oooopppprrrrrrrr"   // U+1E50 ṐṑṒṓṔṕṖṗṘṙṚṛṜṝṞṟ
                                "sssssssssstttttt"   // U+1E60 ṠṡṢṣṤṥṦṧṨṩṪṫṬṭṮṯ
                                "ttuuuuuuuuuuvvvv"   // U+1E70 ṰṱṲṳṴṵṶṷṸṹṺṻṼṽṾṿ
                                "wwwwwwwwwwxxxxyy"   // U+1E80 ẀẁẂẃẄẅẆẇẈẉẊẋẌẍẎẏ
                                "zzzzzzhtwyasssS."   // U+1E90 ẐẑẒẓẔẕẖẗẘẙẚẛẜẝẞẟ
                                "aaaaaaaaaaaaaaaa"   // U+1EA0 ẠạẢảẤấẦầẨẩẪẫẬậẮắ
                                "aaaaaaaaeeeeeeee"   // U+1EB0 ẰằẲẳẴẵẶặẸẹẺẻẼẽẾế
                                "eeeeeeeeiiiioooo"   // U+1EC0 ỀềỂểỄễỆệỈỉỊịỌọỎỏ
                                "oooooooooooooooo"   // U+1ED0 ỐốỒồỔổỖỗỘộỚớỜờỞở
                                "oooouuuuuuuuuuuu"   // U+1EE0 ỠỡỢợỤụỦủỨứỪừỬửỮữ
                                "uuyyyyyyyy....yy"   // U+1EF0 ỰựỲỳỴỵỶỷỸỹỺỻỼỽỾỿ
    ;
constexpr char32_t LATIN_FIRST = 0x00C0;
constexpr char32_t LATIN_MORE_FIRST = 0x1E00;

// The letters that stand for two in the tables above.
struct Pair
{
    char cCode;
    char acLetters[3];
};
constexpr Pair s_aPairs[] = {
    {'A', "ae"}, {'O', "oe"}, {'S', "ss"}, {'T', "th"}, {'I', "ij"}, {'D', "dz"}, {'L', "lj"}, {'N', "nj"},
};

// Characters folded one by one, in code-point order: the Latin letters of
// their own that have a capital (each pair folds to its small letter, and
// the small "ⱥ" and "ⱦ" of "Ⱥ" and "Ⱦ" to their base letters), the Greek
// letters with tonos or dialytika and the final sigma, and the Cyrillic
// "ё" and "ѐ", which their readers take for "е". The Cyrillic letters that
// their alphabets count as letters of their own ("й", "ї", "ў") keep
// themselves.
struct Single
{
    char32_t cp;
    char32_t cpFold;
};
constexpr Single s_aOthers[] = {
    {0x0184, 0x0185}, {0x0186, 0x0254}, {0x018E, 0x01DD}, {0x018F, 0x0259}, {0x0190, 0x025B}, {0x0194, 0x0263},
    {0x0196, 0x0269}, {0x019C, 0x026F}, {0x01A2, 0x01A3}, {0x01A6, 0x0280}, {0x01A7, 0x01A8}, {0x01A9, 0x0283},
    {0x01B1, 0x028A}, {0x01B7, 0x0292}, {0x01B8, 0x01B9}, {0x01BC, 0x01BD}, {0x01EE, 0x0292}, {0x01EF, 0x0292},
    {0x01F6, 0x0195}, {0x01F7, 0x01BF}, {0x021C, 0x021D}, {0x0222, 0x0223}, {0x0241, 0x0242}, {0x0244, 0x0289},
    {0x0245, 0x028C}, {0x0386, 0x03B1}, {0x0388, 0x03B5}, {0x0389, 0x03B7}, {0x038A, 0x03B9}, {0x038C, 0x03BF},
    {0x038E, 0x03C5}, {0x038F, 0x03C9}, {0x0390, 0x03B9}, {0x03AA, 0x03B9}, {0x03AB, 0x03C5}, {0x03AC, 0x03B1},
    {0x03AD, 0x03B5}, {0x03AE, 0x03B7}, {0x03AF, 0x03B9}, {0x03B0, 0x03C5}, {0x03C2, 0x03C3}, {0x03CA, 0x03B9},
    {0x03CB, 0x03C5}, {0x03CC, 0x03BF}, {0x03CD, 0x03C5}, {0x03CE, 0x03C9}, {0x0400, 0x0435}, {0x0401, 0x0435},
    {0x0450, 0x0435}, {0x0451, 0x0435}, {0x04C0, 0x04CF}, {0x1EFA, 0x1EFB}, {0x1EFC, 0x1EFD}, {0x2C65, 0x0061},
    {0x2C66, 0x0074},
};
static_assert(std::is_sorted(std::begin(s_aOthers), std::end(s_aOthers),
                             [](const Single& r1, const Single& r2) { return r1.cp < r2.cp; }));

// The capitals of the other cased scripts, as ranges whose small letters lie
// a fixed distance away; in an alternating range only every other code point
// from the first is a capital, its small letter the next one.
struct CaseRange
{
    char32_t cpFirst;
    char32_t cpLast;
    char32_t nDistance;
    bool bAlternating;
};
constexpr CaseRange s_aCaseRanges[] = {
    {0x0391, 0x03A1, 0x20, false},   // Greek Α–Ρ
    {0x03A3, 0x03A9, 0x20, false},   // Greek Σ–Ω
    {0x03D8, 0x03EF, 1, true},       // Greek archaic and Coptic letters
    {0x0402, 0x040F, 0x50, false},   // Cyrillic Ђ–Џ
    {0x0410, 0x042F, 0x20, false},   // Cyrillic А–Я
    {0x0460, 0x0481, 1, true},       // Cyrillic historic letters
    {0x048A, 0x04BF, 1, true},       // Cyrillic letters of other languages
    {0x04C1, 0x04CE, 1, true},     {0x04D0, 0x052F, 1, true}, {0x0531, 0x0556, 0x30, false},   // Armenian
};

// The capitals and their small letters, for the comparison that sets case
// alone aside: ranges as above (the Latin ones beyond Latin-1 mostly
// alternate), then the capitals whose small letter lies elsewhere.
constexpr CaseRange s_aCapitalRanges[] = {
    {0x00C0, 0x00D6, 0x20, false}, {0x00D8, 0x00DE, 0x20, false},   // Latin-1 À–Ö, Ø–Þ
    {0x0100, 0x012F, 1, true},     {0x0132, 0x0137, 1, true},     {0x0139, 0x0148, 1, true}, {0x014A, 0x0177, 1, true},
    {0x0179, 0x017E, 1, true},     {0x0182, 0x0185, 1, true},     {0x01A0, 0x01A5, 1, true}, {0x01B3, 0x01B6, 1, true},
    {0x01CD, 0x01DC, 1, true},     {0x01DE, 0x01EF, 1, true},     {0x01F8, 0x021F, 1, true}, {0x0222, 0x0233, 1, true},
    {0x0246, 0x024F, 1, true},     {0x0388, 0x038A, 0x25, false},   // Greek Έ–Ί
    {0x038E, 0x038F, 0x3F, false},                                  // Greek Ύ, Ώ
    {0x03A3, 0x03AB, 0x20, false},                                  // Greek Σ–Ϋ
    {0x0400, 0x0401, 0x50, false},                                  // Cyrillic Ѐ, Ё
    {0x1E00, 0x1E95, 1, true},     {0x1EA0, 0x1EFF, 1, true},       // Latin Extended Additional
};
constexpr Single s_aCapitals[] = {
    {0x0130, 0x0069}, {0x0178, 0x00FF}, {0x0181, 0x0253}, {0x0186, 0x0254}, {0x0187, 0x0188}, {0x0189, 0x0256},
    {0x018A, 0x0257}, {0x018B, 0x018C}, {0x018E, 0x01DD}, {0x018F, 0x0259}, {0x0190, 0x025B}, {0x0191, 0x0192},
    {0x0193, 0x0260}, {0x0194, 0x0263}, {0x0196, 0x0269}, {0x0197, 0x0268}, {0x0198, 0x0199}, {0x019C, 0x026F},
    {0x019D, 0x0272}, {0x019F, 0x0275}, {0x01A6, 0x0280}, {0x01A7, 0x01A8}, {0x01A9, 0x0283}, {0x01AC, 0x01AD},
    {0x01AE, 0x0288}, {0x01AF, 0x01B0}, {0x01B1, 0x028A}, {0x01B2, 0x028B}, {0x01B7, 0x0292}, {0x01B8, 0x01B9},
    {0x01BC, 0x01BD}, {0x01C4, 0x01C6}, {0x01C5, 0x01C6}, {0x01C7, 0x01C9}, {0x01C8, 0x01C9}, {0x01CA, 0x01CC},
    {0x01CB, 0x01CC}, {0x01F1, 0x01F3}, {0x01F2, 0x01F3}, {0x01F4, 0x01F5}, {0x01F6, 0x0195}, {0x01F7, 0x01BF},
    {0x0220, 0x019E}, {0x023A, 0x2C65}, {0x023B, 0x023C}, {0x023D, 0x019A}, {0x023E, 0x2C66}, {0x0241, 0x0242},
    {0x0243, 0x0180}, {0x0244, 0x0289}, {0x0245, 0x028C}, {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x03C2, 0x03C3},
    {0x04C0, 0x04CF}, {0x1E9E, 0x00DF},
};
static_assert(std::is_sorted(std::begin(s_aCapitals), std::end(s_aCapitals),
                             [](const Single& r1, const Single& r2) { return r1.cp < r2.cp; }));

// The single whose code point is cp, or null.
template <size_t N>
const Single* FindSingle(const Single (&aSingles)[N], char32_t cp)
{
    const Single* pSingle = std::lower_bound(std::begin(aSingles), std::end(aSingles), cp,
                                             [](const Single& rSingle, char32_t cpKey) { return rSingle.cp < cpKey; });
    return (pSingle != std::end(aSingles) && pSingle->cp == cp) ? pSingle : nullptr;
}

// The small letter of cp when one of the ranges holds it as a capital, else
// cp.
template <size_t N>
char32_t LowerIn(const CaseRange (&aRanges)[N], char32_t cp)
{
    for (const CaseRange& rRange : aRanges)
        if (cp >= rRange.cpFirst && cp <= rRange.cpLast && (!rRange.bAlternating || (cp - rRange.cpFirst) % 2 == 0))
            return cp + rRange.nDistance;
    return cp;
}

// The table entry of a Latin letter beyond ASCII, or '.' when it has none.
char LatinCode(char32_t cp)
{
    if (cp >= LATIN_FIRST && cp < LATIN_FIRST + sizeof s_aLatin - 1)
        return s_aLatin[cp - LATIN_FIRST];
    if (cp >= LATIN_MORE_FIRST && cp < LATIN_MORE_FIRST + sizeof s_aLatinMore - 1)
        return s_aLatinMore[cp - LATIN_MORE_FIRST];
    return '.';
}

char32_t FoldOther(char32_t cp)
{
    if (const Single* pSingle = FindSingle(s_aOthers, cp))
        return pSingle->cpFold;
    return LowerIn(s_aCaseRanges, cp);
}

// The characters of one text from a byte on, one after the other, as the
// encoding reads them; 0 at the end (a NUL never stands inside a text).
template <CCollation::EEncoding eEncoding>
class CCharReader
{
public:
    CCharReader(std::string_view svText, size_t nStart) : m_svText(svText), m_nPos(nStart) {}

    // The next byte when it is an ASCII character, which stands for itself
    // in both encodings, else -1 (and nothing is read).
    int NextAscii()
    {
        if (m_nPos >= m_svText.size())
            return 0;
        const auto c = static_cast<unsigned char>(m_svText[m_nPos]);
        if (c >= 0x80)
            return -1;
        ++m_nPos;
        return c;
    }

    char32_t Next()
    {
        if (m_nPos >= m_svText.size())
            return 0;
        if constexpr (eEncoding == CCollation::EEncoding::UTF8)
            return CCodePage::NextUtf8(m_svText, m_nPos);
        else
            return CCodePage::ToCodePoint(static_cast<unsigned char>(m_svText[m_nPos++]));
    }

private:
    std::string_view m_svText;
    size_t m_nPos;   // the next byte to read
};

// The folded characters of one text, with the second letter of a pair
// handed out on the next call.
template <CCollation::EEncoding eEncoding>
class CFoldReader
{
public:
    CFoldReader(std::string_view svText, size_t nStart) : m_oChars(svText, nStart) {}

    char32_t Next()
    {
        if (m_nPending > 0)
        {
            m_nPending = 0;
            return m_cpPending;
        }
        if (const int c = m_oChars.NextAscii(); c >= 0)   // most names are ASCII
            return static_cast<char32_t>((c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c);
        char32_t acpFold[2];
        if (CCollation::Fold(m_oChars.Next(), acpFold) == 2)
        {
            m_cpPending = acpFold[1];
            m_nPending = 1;
        }
        return acpFold[0];
    }

private:
    CCharReader<eEncoding> m_oChars;
    char32_t m_cpPending = 0;   // the second letter of a pair, not yet handed out
    int m_nPending = 0;
};

// The characters of one text with every capital as its small letter.
template <CCollation::EEncoding eEncoding>
class CLowerReader
{
public:
    CLowerReader(std::string_view svText, size_t nStart) : m_oChars(svText, nStart) {}

    char32_t Next()
    {
        if (const int c = m_oChars.NextAscii(); c >= 0)
            return static_cast<char32_t>((c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c);
        return CCollation::Lower(m_oChars.Next());
    }

private:
    CCharReader<eEncoding> m_oChars;
};

// Where the texts start to differ, at the start of a character: the bytes
// before are the same, and so is everything both levels make of them.
size_t CommonStart(std::string_view sv1, std::string_view sv2, CCollation::EEncoding eEncoding)
{
    const size_t nEnd = std::min(sv1.size(), sv2.size());
    size_t n = 0;
    while (n < nEnd && sv1[n] == sv2[n])
        ++n;
    // In UTF-8 a byte of the form 10xxxxxx may continue the character
    // before, in either text: the character starts at a byte that is not one.
    if (eEncoding == CCollation::EEncoding::UTF8)
    {
        const auto Continues = [](std::string_view sv, size_t nPos) {
            return nPos < sv.size() && (static_cast<unsigned char>(sv[nPos]) & 0xC0) == 0x80;
        };
        while (n > 0 && (Continues(sv1, n) || Continues(sv2, n)))
            --n;
    }
    return n;
}

template <typename Reader>
int CompareLevel(std::string_view sv1, std::string_view sv2, size_t nStart)
{
    Reader oReader1(sv1, nStart);
    Reader oReader2(sv2, nStart);
    for (;;)
    {
        const char32_t cp1 = oReader1.Next();
        const char32_t cp2 = oReader2.Next();
        if (cp1 != cp2)
            return cp1 < cp2 ? -1 : 1;
        if (cp1 == 0)
            return 0;
    }
}

template <CCollation::EEncoding eEncoding>
int CompareIn(std::string_view sv1, std::string_view sv2, bool bExactToo)
{
    const size_t nStart = CommonStart(sv1, sv2, eEncoding);
    const int nFolded = CompareLevel<CFoldReader<eEncoding>>(sv1, sv2, nStart);
    if (nFolded != 0 || !bExactToo)
        return nFolded;
    return CompareLevel<CCharReader<eEncoding>>(sv1, sv2, nStart);
}

int CompareBoth(std::string_view sv1, std::string_view sv2, CCollation::EEncoding eEncoding, bool bExactToo)
{
    return eEncoding == CCollation::EEncoding::UTF8
               ? CompareIn<CCollation::EEncoding::UTF8>(sv1, sv2, bExactToo)
               : CompareIn<CCollation::EEncoding::WINDOWS_1252>(sv1, sv2, bExactToo);
}
}   // namespace

int CCollation::Fold(char32_t cp, char32_t (&acpOut)[2])
{
    if (cp < 0x80)
    {
        acpOut[0] = (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
        return 1;
    }
    const char cCode = LatinCode(cp);
    if (cCode >= 'a' && cCode <= 'z')
    {
        acpOut[0] = static_cast<char32_t>(cCode);
        return 1;
    }
    for (const Pair& rPair : s_aPairs)
        if (rPair.cCode == cCode)
        {
            acpOut[0] = static_cast<char32_t>(rPair.acLetters[0]);
            acpOut[1] = static_cast<char32_t>(rPair.acLetters[1]);
            return 2;
        }
    acpOut[0] = FoldOther(cp);
    return 1;
}

int CCollation::Compare(std::string_view sv1, std::string_view sv2, EEncoding eEncoding)
{
    return CompareBoth(sv1, sv2, eEncoding, true);
}

int CCollation::CompareFolded(std::string_view sv1, std::string_view sv2, EEncoding eEncoding)
{
    return CompareBoth(sv1, sv2, eEncoding, false);
}

int CCollation::CompareIgnoringCase(std::string_view sv1, std::string_view sv2, EEncoding eEncoding)
{
    const size_t nStart = CommonStart(sv1, sv2, eEncoding);
    return eEncoding == EEncoding::UTF8 ? CompareLevel<CLowerReader<EEncoding::UTF8>>(sv1, sv2, nStart)
                                        : CompareLevel<CLowerReader<EEncoding::WINDOWS_1252>>(sv1, sv2, nStart);
}

char32_t CCollation::Lower(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
    if (const Single* pSingle = FindSingle(s_aCapitals, cp))
        return pSingle->cpFold;
    if (const char32_t cpLower = LowerIn(s_aCapitalRanges, cp); cpLower != cp)
        return cpLower;
    return LowerIn(s_aCaseRanges, cp);   // the other cased scripts
}

int CCollation::Compare(const char* psz1, const char* psz2, EEncoding eEncoding)
{
    return Compare(std::string_view(psz1 != nullptr ? psz1 : ""), std::string_view(psz2 != nullptr ? psz2 : ""),
                   eEncoding);
}
