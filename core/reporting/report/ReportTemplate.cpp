/*
 * Turns the XML of a report template into the ReportTemplate structure and stops at the first
 * fault it meets. parse() loads the bytes into a DOM, reads the page settings from the root, then
 * walks the root's children and hands rows, items and conditions to Parser. Parser's methods call
 * one another down the tree, fill the object passed in by pointer and return false on a fault, so
 * a failure travels straight back up to parse(). The message waits in Parser::error until parse()
 * copies it out. References are checked for their form only; no values are looked up here.
 */
#include "ReportTemplate.h"

#include <QDomDocument>
#include <QDomElement>

namespace Tamvorin {

namespace {

// Conditions nest through anyOf/allOf; a hand-edited or damaged file must not
// recurse without end.
constexpr int MaxConditionDepth = 16;

// Holds the one piece of state that the element readers share, the error text. A reader that
// returns false has gone through fail(), directly or in a nested call, so callers only pass the
// false on and add no message.
struct Parser
{
    QString error;

    // Keeps the first message, which is the one closest to the fault, and returns false so that a
    // reader can report and leave in one statement. The text is inserted last, so a "%1" quoted
    // from the template is not taken for a placeholder.
    bool fail(const QDomElement &at, const QString &text)
    {
        if (error.isEmpty())
            error = ReportTemplate::tr("Line %1: %2").arg(at.lineNumber()).arg(text);
        return false;
    }

    // An absent or empty attribute succeeds without touching *out, so the default already in the
    // structure stays. Zero is let through because widths and font sizes use it to mean "not set";
    // "-1", "1001" and "12mm" are refused. A caller that needs more than zero must check that
    // itself.
    bool number(const QDomElement &e, const char *name, double *out)
    {
        const QString text = e.attribute(QLatin1String(name));
        if (text.isEmpty())
            return true;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < 0 || value > 1000)
            return fail(e, ReportTemplate::tr("\"%1\" is not a size for %2.").arg(text, QLatin1String(name)));
        *out = value;
        return true;
    }

    // The fallback covers only an absent or empty attribute. Anything else that is not exactly
    // "true" counts as false, so wrap="1" turns wrapping off even though its fallback is true.
    static bool flag(const QDomElement &e, const char *name, bool fallback)
    {
        const QString text = e.attribute(QLatin1String(name));
        return text.isEmpty() ? fallback : text == QLatin1String("true");
    }

    // Tests the form, not whether the parameter, datasource or column exists. The dot must come
    // after index 2 so that the datasource has a name: in "D:S.X" it is at index 3 and passes, in
    // "D:.X" it is at index 2 and fails.
    bool refOk(const QDomElement &e, const QString &ref)
    {
        if (ref.startsWith(QLatin1String("P:")) || ref.startsWith(QLatin1String("R:"))
            || (ref.startsWith(QLatin1String("D:")) && ref.indexOf(QLatin1Char('.')) > 2))
            return true;
        return fail(e, ReportTemplate::tr("\"%1\" does not name a parameter or a column.").arg(ref));
    }

    bool condition(const QDomElement &e, ReportCondition *out, int depth)
    {
        // The position in this list is cast to ReportCondition::Kind, so the names must stay in
        // the order of that enum: "equals" is index 2, which is Equals. A new kind has to be added
        // at the same place in both.
        static const QStringList names = {QStringLiteral("empty"), QStringLiteral("nonEmpty"),
                                          QStringLiteral("equals"), QStringLiteral("differs"),
                                          QStringLiteral("anyOf"), QStringLiteral("allOf")};
        const int kind = int(names.indexOf(e.tagName()));
        if (kind < 0)
            return fail(e, ReportTemplate::tr("Unknown condition \"%1\".").arg(e.tagName()));
        out->kind = ReportCondition::Kind(kind);
        if (out->kind == ReportCondition::AnyOf || out->kind == ReportCondition::AllOf) {
            // Only groups are counted. The outermost group arrives with depth 0 and passes 1 to
            // its children, so 16 groups may be nested and the seventeenth, arriving with depth
            // 16, is refused. A plain condition inside the sixteenth group is still accepted.
            if (depth >= MaxConditionDepth)
                return fail(e, ReportTemplate::tr("Conditions are nested too deeply."));
            return conditions(e, &out->children, depth + 1);
        }
        out->ref = e.attribute(QStringLiteral("ref"));
        out->value = e.attribute(QStringLiteral("value"));
        return refOk(e, out->ref);
    }

    bool conditions(const QDomElement &parent, QList<ReportCondition> *out, int depth)
    {
        for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            ReportCondition condition;
            // The local variable hides the method of the same name, hence this->.
            if (!this->condition(c, &condition, depth))
                return false;
            out->append(condition);
        }
        return true;
    }

    // The optional printWhen child: all its conditions must hold.
    bool printWhen(const QDomElement &e, QList<ReportCondition> *out)
    {
        const QDomElement when = e.firstChildElement(QStringLiteral("printWhen"));
        return when.isNull() || conditions(when, out, 0);
    }

    bool item(const QDomElement &e, ReportItem *out)
    {
        if (e.tagName() == QLatin1String("text")) {
            out->kind = ReportItem::Text;
            QString text;
            // Only the element's own text and CDATA pieces are joined, so text inside a child such
            // as printWhen does not end up in the printed value.
            for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
                if (n.isText() || n.isCDATASection())
                    text += n.toCharacterData().data();
            out->value = text.trimmed(); // indentation around a condition child is layout
        } else if (e.tagName() == QLatin1String("image")) {
            out->kind = ReportItem::Image;
            out->value = e.attribute(QStringLiteral("src"));
            if (!refOk(e, out->value))
                return false;
        } else {
            return fail(e, ReportTemplate::tr("Unknown element \"%1\" in a row.").arg(e.tagName()));
        }
        if (!number(e, "width", &out->width) || !number(e, "height", &out->height)
            || !number(e, "size", &out->fontSize))
            return false;
        out->bold = flag(e, "bold", false);
        out->italic = flag(e, "italic", false);
        out->wrap = flag(e, "wrap", true);
        out->color = e.attribute(QStringLiteral("color"));
        out->colorRef = e.attribute(QStringLiteral("colorRef"));
        // Checked only when given, since colorRef is optional and refOk() refuses an empty string.
        if (!out->colorRef.isEmpty() && !refOk(e, out->colorRef))
            return false;
        const QString align = e.attribute(QStringLiteral("align"), QStringLiteral("left"));
        out->align = align == QLatin1String("right") ? Qt::AlignRight
                   : align == QLatin1String("center") ? Qt::AlignHCenter : Qt::AlignLeft;
        return true;
    }

    bool row(const QDomElement &e, ReportRow *out)
    {
        if (!number(e, "spaceBefore", &out->spaceBefore))
            return false;
        out->ruleBelow = e.attribute(QStringLiteral("rule")) == QLatin1String("below");
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            // Handled before item() is called, because item() rejects any tag other than text and
            // image. Several printWhen children of a row add to the same list.
            if (c.tagName() == QLatin1String("printWhen")) {
                if (!conditions(c, &out->conditions, 0))
                    return false;
                continue;
            }
            ReportItem item;
            if (!this->item(c, &item))
                return false;
            // Conditions of one element: its printWhen child.
            if (!printWhen(c, &item.conditions))
                return false;
            out->items.append(item);
        }
        return true;
    }

    bool rows(const QDomElement &parent, QList<ReportRow> *out)
    {
        for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            // For a section, parse() has already read this child into the band's conditions;
            // without the skip it would be refused as something other than a row.
            if (c.tagName() == QLatin1String("printWhen"))
                continue;
            if (c.tagName() != QLatin1String("row"))
                return fail(c, ReportTemplate::tr("Expected a row, found \"%1\".").arg(c.tagName()));
            ReportRow row;
            if (!this->row(c, &row))
                return false;
            out->append(row);
        }
        return true;
    }
};

} // namespace

// The object is reset first, so nothing from an earlier template survives. After a false return it
// may hold the parts read before the fault, so use the fields only when the result is true. The
// error pointer must be valid and is written only on failure.
bool ReportTemplate::parse(const QByteArray &bytes, QString *error)
{
    *this = ReportTemplate();
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (bytes.trimmed().isEmpty()) {
        *error = tr("The template is empty.");
        return false;
    }
    if (!document.setContent(bytes, &message, &line, &column)) {
        *error = tr("Line %1, column %2: %3").arg(line).arg(column).arg(message);
        return false;
    }
    Parser p;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("NCReport")) {
        *error = tr("This is not a report template.");
        return false;
    }
    if (root.hasAttribute(QStringLiteral("font")))
        fontFamily = root.attribute(QStringLiteral("font"));
    bool ok = p.number(root, "fontSize", &fontSize) && p.number(root, "marginLeft", &marginLeft)
           && p.number(root, "marginRight", &marginRight) && p.number(root, "marginTop", &marginTop)
           && p.number(root, "marginBottom", &marginBottom);
    // number() accepts 0, but items whose own size is 0 take this one, so the template's size has
    // to be a real one.
    if (ok && fontSize <= 0)
        ok = p.fail(root, tr("The font size must be above zero."));

    // Other tags directly under the root are passed over silently, whereas an unknown element
    // inside the body is an error.
    for (QDomElement e = root.firstChildElement(); ok && !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("datasources")) {
            for (QDomElement d = e.firstChildElement(QStringLiteral("datasource")); !d.isNull();
                 d = d.nextSiblingElement(QStringLiteral("datasource"))) {
                // A datasource that is switched off is left out of the list altogether. Unlike in
                // flag(), an attribute that is present but empty does not count as true here.
                if (d.attribute(QStringLiteral("enabled"), QStringLiteral("true")) != QLatin1String("true"))
                    continue;
                dataSources.append({d.attribute(QStringLiteral("id")), d.text().trimmed()});
            }
        } else if (tag == QLatin1String("pageHeader")) {
            ok = p.rows(e, &pageHeader);
        } else if (tag == QLatin1String("pageFooter")) {
            ok = p.rows(e, &pageFooter);
        } else if (tag == QLatin1String("body")) {
            for (QDomElement b = e.firstChildElement(); ok && !b.isNull(); b = b.nextSiblingElement()) {
                ReportBand band;
                // Spacing and conditions are common to both kinds of band, so they are read before
                // the tag decides which kind it is.
                ok = p.number(b, "spaceBefore", &band.spaceBefore) && p.printWhen(b, &band.conditions);
                if (!ok)
                    break;
                if (b.tagName() == QLatin1String("section")) {
                    band.kind = ReportBand::Section;
                    band.keepTogether = Parser::flag(b, "keepTogether", false);
                    ok = p.rows(b, &band.rows);
                } else if (b.tagName() == QLatin1String("table")) {
                    band.kind = ReportBand::Table;
                    band.dataSource = b.attribute(QStringLiteral("datasource"));
                    const QDomElement header = b.firstChildElement(QStringLiteral("header"));
                    const QDomElement detail = b.firstChildElement(QStringLiteral("detail"));
                    // The header may be missing, the detail may not. The datasource name is only
                    // required to be non-empty and is not compared with the datasources read
                    // above.
                    if (band.dataSource.isEmpty() || detail.isNull())
                        ok = p.fail(b, tr("A table needs a datasource and a detail."));
                    else
                        ok = (header.isNull() || p.rows(header, &band.headerRows)) && p.rows(detail, &band.rows);
                } else {
                    ok = p.fail(b, tr("Unknown element \"%1\" in the body.").arg(b.tagName()));
                }
                // A band is added only once it has been read completely.
                if (ok)
                    body.append(band);
            }
        }
    }
    if (!ok) {
        *error = p.error;
        return false;
    }
    return true;
}

} // namespace Tamvorin
