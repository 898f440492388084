/*
 * Finds the byte positions of values in JSON text in one pass from front to back, without building
 * a tree, so that a caller can replace a piece and keep the rest byte for byte. A walk over the
 * outermost object hands each key to a callback, which either reads the value itself or leaves it
 * to be skipped. Both public functions are built on that walk and give a result only if it reached
 * the end of the text. Numbers and words are stepped over up to the next delimiter without a check
 * of their form.
 */
#include "core/render/player/JsonSpans.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace album {

namespace {

// A forward-only reader over JSON text that only finds where values begin and
// end. It trusts nothing: every step checks the bounds and gives up on text
// that is not JSON.
class JsonCursor {
public:
    explicit JsonCursor(const QByteArray &text) : m_text(text) {}

    qsizetype position() const { return m_pos; }
    // Moves past white space before it answers; topLevelArrayElements relies on this to land on a
    // value's first byte.
    bool atEnd() { skipSpace(); return m_pos >= m_text.size(); }

    // Consumes the character only on a match. White space is stepped over either way, so after a
    // false the caller can try another character.
    bool take(char c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool peek(char c)
    {
        skipSpace();
        return m_pos < m_text.size() && m_text.at(m_pos) == c;
    }

    // Reads a string token and gives its decoded text.
    std::optional<QString> string()
    {
        skipSpace();
        const qsizetype begin = m_pos;
        if (!skipString())
            return std::nullopt;
        const QByteArray raw = m_text.mid(begin, m_pos - begin);
        if (!raw.contains('\\'))
            return QString::fromUtf8(raw.mid(1, raw.size() - 2));
        // Qt decodes the escapes, and the token is wrapped in an array to make it a whole
        // document. A key may be written with escapes, and only its decoded form can be compared
        // with a plain name. A malformed escape makes the parse fail and gives nothing.
        const QJsonDocument decoded = QJsonDocument::fromJson("[" + raw + "]");
        if (!decoded.isArray())
            return std::nullopt;
        return decoded.array().at(0).toString();
    }

    // Steps over one value of any kind.
    bool skipValue(int depth = 0)
    {
        // Each nested array or object costs one recursion, so this bounds the use of the stack.
        if (depth > 512)
            return false;
        skipSpace();
        if (m_pos >= m_text.size())
            return false;
        const char c = m_text.at(m_pos);
        if (c == '"')
            return skipString();
        if (c == '{') {
            ++m_pos;
            if (take('}'))
                return true;
            // After a comma another member must follow, so a trailing comma ends in failure at
            // string().
            do {
                if (!string() || !take(':') || !skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            ++m_pos;
            if (take(']'))
                return true;
            do {
                if (!skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take(']');
        }
        const qsizetype begin = m_pos;
        while (m_pos < m_text.size() && !isDelimiter(m_text.at(m_pos)))
            ++m_pos;
        // A delimiter where a value should begin leaves nothing stepped over, so "[1,]" fails
        // here.
        return m_pos > begin;
    }

private:
    static bool isDelimiter(char c)
    {
        return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++m_pos;
        }
    }

    bool skipString()
    {
        if (m_pos >= m_text.size() || m_text.at(m_pos) != '"')
            return false;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text.at(m_pos);
            // Steps over the escaped character, so an escaped quote does not end the string. A
            // backslash as the last byte runs out of the loop and fails.
            if (c == '\\')
                ++m_pos;
            else if (c == '"') {
                ++m_pos;
                return true;
            }
        }
        return false;
    }

    // A reference, not a copy: the text must outlive the cursor, and positions are offsets into
    // it.
    const QByteArray &m_text;
    qsizetype m_pos = 0;
};

// Walks the top-level object, calling `visit(key, cursor)` before each value;
// `visit` either reads the value itself (returns true) or leaves it (false).
template <typename Visit>
bool walkTopLevel(const QByteArray &json, Visit visit)
{
    JsonCursor cursor(json);
    if (!cursor.take('{'))
        return false;
    if (cursor.take('}'))
        return cursor.atEnd();
    do {
        const std::optional<QString> key = cursor.string();
        if (!key || !cursor.take(':'))
            return false;
        // The visitor sets this once it has moved the cursor past the value; its return value only
        // says whether the walk goes on.
        bool consumed = false;
        if (!visit(*key, cursor, consumed))
            return false;
        if (!consumed && !cursor.skipValue())
            return false;
    } while (cursor.take(','));
    return cursor.take('}') && cursor.atEnd();
}

}  // namespace

int topLevelKeyCount(const QByteArray &json, const QString &key)
{
    int count = 0;
    const bool ok = walkTopLevel(json, [&](const QString &name, JsonCursor &, bool &) {
        if (name == key)
            ++count;
        return true;
    });
    // A count from a walk that broke off would be partial, so it is dropped.
    return ok ? count : -1;
}

std::optional<QList<JsonSpan>> topLevelArrayElements(const QByteArray &json, const QString &key)
{
    QList<JsonSpan> elements;
    int found = 0;
    bool isArray = false;
    const bool ok = walkTopLevel(json, [&](const QString &name, JsonCursor &cursor, bool &consumed) {
        if (name != key)
            return true;
        ++found;
        // Set before reading, since each successful path below leaves the cursor behind the value.
        consumed = true;
        if (!cursor.take('['))
            return cursor.skipValue();
        isArray = true;
        if (cursor.take(']'))
            return true;
        do {
            cursor.atEnd();  // steps over white space
            // Taken after the white space, so a span holds the bare value: in "[ 1 , 2]" the
            // spans, counted from the bracket, are [2, 3) and [6, 7).
            const qsizetype begin = cursor.position();
            if (!cursor.skipValue())
                return false;
            elements.append(JsonSpan{begin, cursor.position()});
        } while (cursor.take(','));
        return cursor.take(']');
    });
    // With a repeated key the list would mix the elements of both arrays, so anything but one
    // occurrence is refused.
    if (!ok || found != 1 || !isArray)
        return std::nullopt;
    return elements;
}

}  // namespace album
