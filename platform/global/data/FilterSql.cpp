#include "platform/global/data/FilterSql.h"

namespace kov {

namespace {

int kind_code(FieldKind k) {
    switch (k) {
    case FieldKind::Text:
        return 0;
    case FieldKind::Packed:
        return 1;
    case FieldKind::UInt16:
        return 2;
    case FieldKind::Int16:
        return 3;
    case FieldKind::Int32:
        return 4;
    case FieldKind::UInt32:
        return 5;
    }
    return 0;
}

constexpr int MaxScale = 18; // beyond this a scaled number may not fit SQLite's 64 bits

// One side of a comparison as SQL sees it.
struct Operand {
    bool text = false;
    int scale = 0;                 // numbers: places of the value as SQL yields it
    std::string sql;               // an expression, or "?" for a parameter
    std::optional<SqlParam> param; // set when sql is "?"
    std::string raw;               // a text field: its bytes as stored, blanks and all
    std::size_t width = 0;         // ... and its size
};

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

class Compiler {
public:
    Compiler(const FileDecl& file, const Bindings& bindings) : file_(file), bindings_(bindings) {}

    // The SQL of a boolean expression, or nullopt when it must be evaluated per record.
    std::optional<std::string> boolean(const Expr& e, std::vector<SqlParam>& params) {
        if (e.kind == Expr::Kind::Unary && e.unary == UnaryOp::Not) {
            auto inner = boolean(e.operands.at(0), params);
            if (!inner) return std::nullopt;
            return "(NOT " + *inner + ")";
        }
        if (e.kind != Expr::Kind::Binary) return std::nullopt;
        if (e.binary == BinaryOp::And || e.binary == BinaryOp::Or) {
            std::vector<SqlParam> local;
            auto l = boolean(e.left(), local);
            if (!l) return std::nullopt;
            auto r = boolean(e.right(), local);
            if (!r) return std::nullopt;
            params.insert(params.end(), local.begin(), local.end());
            return "(" + *l + (e.binary == BinaryOp::And ? " AND " : " OR ") + *r + ")";
        }
        if (!is_comparison(e.binary)) return std::nullopt;
        auto l = operand(e.left());
        auto r = operand(e.right());
        if (!l || !r) return std::nullopt;
        if (l->param && r->param) return std::nullopt; // nothing of the record: leave it
        if (l->text != r->text) return std::nullopt;   // text against number: per record
        if (!l->text) {
            int s = std::max(l->scale, r->scale);
            if (s > MaxScale) return std::nullopt;
            rescale(*l, s);
            rescale(*r, s);
        }
        std::string op;
        switch (e.binary) {
        case BinaryOp::Equal:
            op = " = ";
            break;
        case BinaryOp::NotEqual:
            op = " <> ";
            break;
        case BinaryOp::Less:
            op = " < ";
            break;
        case BinaryOp::LessEqual:
            op = " <= ";
            break;
        case BinaryOp::Greater:
            op = " > ";
            break;
        default:
            op = " >= ";
            break;
        }
        // A text field equal (or not) to a value: the stored bytes against the value padded
        // with blanks to the field's size, which is the same test as with trailing blanks
        // ignored on both sides; it needs no function call, so the index answers it alone.
        if (l->text && (e.binary == BinaryOp::Equal || e.binary == BinaryOp::NotEqual)) {
            for (auto [field, value] : {std::pair{&*l, &*r}, std::pair{&*r, &*l}})
                if (field->width && value->param) {
                    field->sql = field->raw;
                    value->param->pad = field->width;
                    break;
                }
        }
        if (l->param) params.push_back(*l->param);
        if (r->param) params.push_back(*r->param);
        return "(" + l->sql + op + r->sql + ")";
    }

private:
    static void rescale(Operand& o, int s) {
        if (o.param) {
            o.param->scale = s; // the value is brought to s places when it is bound
            return;
        }
        if (s > o.scale) o.sql = "(" + o.sql + " * " + std::to_string(pow10(s - o.scale)) + ")";
        o.scale = s;
    }
    static long long pow10(int n) {
        long long v = 1;
        while (n-- > 0)
            v *= 10;
        return v;
    }

    std::optional<Operand> operand(const Expr& e) {
        if (e.kind == Expr::Kind::Literal) {
            Operand o;
            o.text = e.value.is_text();
            o.sql = "?";
            SqlParam p;
            p.text = o.text;
            // A literal number is kept as its exact text and brought to the scale of the
            // comparison when bound.
            p.constant = KeyCell{};
            p.constant->text = o.text;
            if (o.text) {
                p.constant->bytes = rtrim(e.value.text());
            } else {
                Num n = e.value.number();
                o.scale = n.normalized().scale();
                p.constant->bytes = n.to_string(); // resolved to the final scale when bound
            }
            o.param = p;
            return o;
        }
        if (e.kind != Expr::Kind::Name) return std::nullopt;
        // A field of the file?
        std::string prefix = upper(file_.prefix) + ":";
        if (e.name.size() > prefix.size() && e.name.compare(0, prefix.size(), prefix) == 0) {
            if (const FieldDecl* f = file_.field(std::string_view(e.name).substr(prefix.size()))) {
                Operand o;
                o.text = f->kind == FieldKind::Text;
                o.scale = f->kind == FieldKind::Packed ? f->places : 0;
                // A field the key indexes carry is read from its column: the same value, found
                // in the index without reading the record.
                std::string column = file_table(file_).stored_column(*f);
                const std::string value = column.empty() ? field_sql(*f) : column;
                o.sql = o.text ? "kov_rtrim(" + value + ")" : value;
                if (o.text) {
                    o.raw = value;
                    o.width = f->size;
                }
                return o;
            }
        }
        // A bound variable: its shape tells text or number and places.
        const Binding* b = bindings_.find(e.name);
        if (!b || !b->field.bound()) return std::nullopt;
        const FieldShape& shape = b->field.shape();
        Operand o;
        o.text = shape.kind == Value::Kind::Text;
        o.scale = o.text ? 0 : shape.places;
        o.sql = "?";
        SqlParam p;
        p.text = o.text;
        p.name = e.name;
        o.param = p;
        return o;
    }

    const FileDecl& file_;
    const Bindings& bindings_;
};

void split_and(const Expr& e, std::vector<const Expr*>& parts) {
    if (e.kind == Expr::Kind::Binary && e.binary == BinaryOp::And) {
        split_and(e.left(), parts);
        split_and(e.right(), parts);
    } else {
        parts.push_back(&e);
    }
}

// "F = 'a' OR F = 'b' OR ..." (either side order) on one name: the name and the values. With
// `excluding`, "F <> 'a' AND F <> 'b' AND ...".
bool equality_set(const Expr& e, std::string& name, std::vector<std::string>& values,
                  bool excluding = false) {
    const BinaryOp join = excluding ? BinaryOp::And : BinaryOp::Or;
    if (e.kind == Expr::Kind::Binary && e.binary == join)
        return equality_set(e.left(), name, values, excluding) &&
               equality_set(e.right(), name, values, excluding);
    if (e.kind != Expr::Kind::Binary || e.binary != (excluding ? BinaryOp::NotEqual : BinaryOp::Equal))
        return false;
    const Expr* n = &e.left();
    const Expr* v = &e.right();
    if (n->kind != Expr::Kind::Name) std::swap(n, v);
    if (n->kind != Expr::Kind::Name || v->kind != Expr::Kind::Literal || !v->value.is_text()) return false;
    if (!name.empty() && name != n->name) return false;
    name = n->name;
    values.push_back(v->value.text());
    return true;
}

} // namespace

std::string field_sql(const FieldDecl& f) {
    return "kov_field(rec, " + std::to_string(f.offset) + ", " + std::to_string(f.size) + ", " +
           std::to_string(kind_code(f.kind)) + ")";
}

KeyCell param_value(const SqlParam& p, const Bindings& bindings) {
    KeyCell cell;
    cell.text = p.text;
    auto padded = [&p](KeyCell& c) {
        if (c.bytes.size() < p.pad) c.bytes.resize(p.pad, ' ');
    };
    if (p.constant) {
        if (p.text) {
            cell = *p.constant;
            padded(cell);
            return cell;
        }
        Num n = *Num::parse(p.constant->bytes);
        cell.number = static_cast<long long>(n.scaled_to(p.scale));
        return cell;
    }
    Value v = bindings.value_of(p.name);
    if (p.text) {
        cell.bytes = rtrim(v.text());
        padded(cell);
    } else {
        cell.number = static_cast<long long>(v.number().scaled_to(p.scale));
    }
    return cell;
}

CompiledFilter compile_filter(const Expr& filter, const FileDecl& file, const Bindings& bindings) {
    CompiledFilter out;
    std::string name;
    std::vector<std::string> values;
    bool excluding = false;
    if (!equality_set(filter, name, values)) {
        name.clear();
        values.clear();
        excluding = equality_set(filter, name, values, true);
        // Only a whole filter of that shape names a set; the values met before a part of
        // another shape say nothing of what the filter lets through.
        if (!excluding) values.clear();
    }
    if (!values.empty()) {
        std::string prefix = upper(file.prefix) + ":";
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            file.field(std::string_view(name).substr(prefix.size()))) {
            out.equality_field = file.field(std::string_view(name).substr(prefix.size()))->name;
            out.equality_values = values;
            out.equality_excluding = excluding;
        }
    }
    std::vector<const Expr*> parts;
    split_and(filter, parts);
    Compiler c(file, bindings);
    for (const Expr* part : parts) {
        std::vector<SqlParam> params;
        if (auto sql = c.boolean(*part, params)) {
            out.sql += (out.sql.empty() ? "" : " AND ") + *sql;
            out.params.insert(out.params.end(), params.begin(), params.end());
        } else {
            out.residual.push_back(*part);
        }
    }
    return out;
}

} // namespace kov
