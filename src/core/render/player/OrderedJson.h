#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace album {

// A JSON value that keeps the order of object keys and the text of numbers
// and strings as written, so that a movie can be changed and written out
// again for a renderer that reads keys in their written order. Only the
// values that are changed are written anew.
class OrderedJson {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    OrderedJson() = default;
    static OrderedJson number(double value);

    // Parses `text`; nothing when it is not one JSON value (or nests deeper
    // than 512 levels).
    static std::optional<OrderedJson> parse(const QByteArray &text);
    // The value as compact JSON text.
    QByteArray toJson() const;

    Kind kind() const { return m_kind; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    // A number's value; 0 for anything else.
    double toDouble() const;
    // A string's text; empty for anything else.
    QString toString() const;

    // Array elements (empty for anything but an array).
    QList<OrderedJson> &items() { return m_items; }
    const QList<OrderedJson> &items() const { return m_items; }

    // The member `key` of an object, null when there is none (or this is no object).
    OrderedJson *member(const QString &key);
    const OrderedJson *member(const QString &key) const;
    // Sets `key` to `value`, in place when it exists, else appended.
    void setMember(const QString &key, OrderedJson value);

    QList<std::pair<QString, OrderedJson>> &members() { return m_members; }
    const QList<std::pair<QString, OrderedJson>> &members() const { return m_members; }

    static OrderedJson string(const QString &text);

private:
    friend class OrderedJsonReader;
    void appendTo(QByteArray &out) const;

    Kind m_kind = Kind::Null;
    QByteArray m_raw;  // numbers, strings (with quotes and escapes), true, false, null
    QList<OrderedJson> m_items;
    QList<std::pair<QString, OrderedJson>> m_members;
};

}  // namespace album
