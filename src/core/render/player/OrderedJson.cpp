/*
 * Parses JSON text into a tree whose scalar values keep their source text, and writes the tree
 * back as compact JSON. OrderedJson::parse runs a recursive descent reader over the text; the
 * reader fills kind, raw text, items and members directly, and a failure at any depth travels up
 * as nullopt, so no partial tree gets out. New values come from number() and string(), and
 * toJson() walks the tree into one buffer, copying the raw text of scalars. Object keys are the
 * exception: they are decoded on reading and escaped afresh on writing.
 */
#include "core/render/player/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace album {

// Reads one value at a time from JSON text; gives up on anything that is not JSON.
class OrderedJsonReader {
public:
    explicit OrderedJsonReader(const QByteArray &text) : m_text(text) {}

    std::optional<OrderedJson> document()
    {
        // readValue stops right behind the first value, so anything but white space after it makes
        // the whole text invalid: "{} x" gives nothing.
        std::optional<OrderedJson> value = readValue(0);
        skipSpace();
        if (!value || m_pos != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    static constexpr int kMaxDepth = 512;

    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    bool take(char c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // The raw text of a string token, quotes included.
    std::optional<QByteArray> rawString()
    {
        skipSpace();
        if (m_pos >= m_text.size() || m_text.at(m_pos) != '"')
            return std::nullopt;
        const qsizetype begin = m_pos;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text.at(m_pos);
            // The character after a backslash is stepped over, once here and once by the loop, so
            // an escaped quote does not end the token. Escapes are not checked at this point;
            // toString() decodes them.
            if (c == '\\')
                ++m_pos;
            else if (c == '"')
                return m_text.mid(begin, ++m_pos - begin);
            else if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Reads the value at the current position and leaves the position just behind it. The depth is
    // 0 for the outermost value and grows by one per enclosing array or object, which bounds the
    // recursion on the call stack.
    std::optional<OrderedJson> readValue(int depth)
    {
        if (depth > kMaxDepth)
            return std::nullopt;
        skipSpace();
        if (m_pos >= m_text.size())
            return std::nullopt;
        OrderedJson value;
        const char c = m_text.at(m_pos);
        if (c == '{') {
            ++m_pos;
            value.m_kind = OrderedJson::Kind::Object;
            if (take('}'))
                return value;
            // A comma commits the loop to another member, so {"a":1,} fails in rawString at the
            // closing brace. Duplicate keys are kept, in their order.
            do {
                const std::optional<QByteArray> key = rawString();
                if (!key || !take(':'))
                    return std::nullopt;
                std::optional<OrderedJson> member = readValue(depth + 1);
                if (!member)
                    return std::nullopt;
                // A temporary string value decodes the key, so that a key written with escapes
                // still matches in member().
                OrderedJson name;
                name.m_kind = OrderedJson::Kind::String;
                name.m_raw = *key;
                value.m_members.append({name.toString(), std::move(*member)});
            } while (take(','));
            return take('}') ? std::optional<OrderedJson>(std::move(value)) : std::nullopt;
        }
        if (c == '[') {
            ++m_pos;
            value.m_kind = OrderedJson::Kind::Array;
            if (take(']'))
                return value;
            do {
                std::optional<OrderedJson> item = readValue(depth + 1);
                if (!item)
                    return std::nullopt;
                value.m_items.append(std::move(*item));
            } while (take(','));
            return take(']') ? std::optional<OrderedJson>(std::move(value)) : std::nullopt;
        }
        if (c == '"') {
            const std::optional<QByteArray> raw = rawString();
            if (!raw)
                return std::nullopt;
            value.m_kind = OrderedJson::Kind::String;
            value.m_raw = *raw;
            return value;
        }
        const qsizetype begin = m_pos;
        while (m_pos < m_text.size()) {
            const char d = m_text.at(m_pos);
            if (d == ',' || d == ']' || d == '}' || d == ' ' || d == '\t' || d == '\n' || d == '\r')
                break;
            ++m_pos;
        }
        value.m_raw = m_text.mid(begin, m_pos - begin);
        if (value.m_raw == "true" || value.m_raw == "false") {
            value.m_kind = OrderedJson::Kind::Bool;
            return value;
        }
        if (value.m_raw == "null")
            return value;
        bool numeric = false;
        value.m_raw.toDouble(&numeric);
        if (!numeric)
            return std::nullopt;
        value.m_kind = OrderedJson::Kind::Number;
        return value;
    }

    // A reference, not a copy: the text must outlive the reader, which parse() ensures by using
    // the reader up within one expression.
    const QByteArray &m_text;
    qsizetype m_pos = 0;
};

std::optional<OrderedJson> OrderedJson::parse(const QByteArray &text)
{
    return OrderedJsonReader(text).document();
}

OrderedJson OrderedJson::number(double value)
{
    OrderedJson json;
    json.m_kind = Kind::Number;
    // JSON has no notation for infinity or NaN, so both become 0. Below 1e15 a whole double
    // converts to qint64 exactly: 540.0 is written as 540, while 0.1 becomes 0.10000000000000001,
    // which reads back as the same double.
    if (!std::isfinite(value))
        value = 0;
    // Whole numbers as integers, others with the digits a double needs.
    if (value == std::round(value) && std::abs(value) < 1e15)
        json.m_raw = QByteArray::number(static_cast<qint64>(value));
    else
        json.m_raw = QByteArray::number(value, 'g', 17);
    return json;
}

OrderedJson OrderedJson::string(const QString &text)
{
    OrderedJson json;
    json.m_kind = Kind::String;
    const QByteArray utf8 = text.toUtf8();
    json.m_raw.reserve(utf8.size() + 2);
    json.m_raw.append('"');
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            json.m_raw.append('\\');
            json.m_raw.append(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            json.m_raw.append(QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0'));
        } else {
            json.m_raw.append(c);
        }
    }
    json.m_raw.append('"');
    return json;
}

double OrderedJson::toDouble() const
{
    return m_kind == Kind::Number ? m_raw.toDouble() : 0.0;
}

QString OrderedJson::toString() const
{
    if (m_kind != Kind::String)
        return {};
    if (!m_raw.contains('\\'))
        return QString::fromUtf8(m_raw.mid(1, m_raw.size() - 2));
    // The token is wrapped in an array to make it a complete document for QJsonDocument, which
    // then resolves the escapes.
    const QJsonDocument decoded = QJsonDocument::fromJson("[" + m_raw + "]");
    return decoded.isArray() ? decoded.array().at(0).toString() : QString();
}

// A linear search in which the first of several equal keys wins. The pointer leads into m_members,
// so it must not be used after members are added or removed.
OrderedJson *OrderedJson::member(const QString &key)
{
    for (auto &entry : m_members) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

const OrderedJson *OrderedJson::member(const QString &key) const
{
    for (const auto &entry : m_members) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

// Replacing in place keeps the key's position in the written order. A value of another kind turns
// into an object here, and its former content is no longer written.
void OrderedJson::setMember(const QString &key, OrderedJson value)
{
    if (OrderedJson *existing = member(key)) {
        *existing = std::move(value);
        return;
    }
    m_kind = Kind::Object;
    m_members.append({key, std::move(value)});
}

QByteArray OrderedJson::toJson() const
{
    QByteArray out;
    appendTo(out);
    return out;
}

void OrderedJson::appendTo(QByteArray &out) const
{
    switch (m_kind) {
    case Kind::Array:
        out.append('[');
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (i > 0)
                out.append(',');
            m_items[i].appendTo(out);
        }
        out.append(']');
        return;
    case Kind::Object:
        out.append('{');
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            if (i > 0)
                out.append(',');
            out.append(string(m_members[i].first).m_raw);
            out.append(':');
            m_members[i].second.appendTo(out);
        }
        out.append('}');
        return;
    case Kind::Null:
        // A default-built value is Null with no raw text, while a parsed null carries its own.
        out.append(m_raw.isEmpty() ? QByteArrayLiteral("null") : m_raw);
        return;
    default:
        out.append(m_raw);
        return;
    }
}

}  // namespace album
