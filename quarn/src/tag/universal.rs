// Written from core/asn1_type/universal_tag.def, which the derives read too: edit that file, and
// `QD_UPDATE_GOLDEN=1 cargo test --test asn1_types` writes this one again.

use super::Tag;

universal_tags! {
    (1, Boolean, "BOOLEAN"),
    (2, Integer, "INTEGER"),
    (3, BitString, "BIT STRING"),
    (4, OctetString, "OCTET STRING"),
    (5, Null, "NULL"),
    (6, ObjectIdentifier, "OBJECT IDENTIFIER"),
    (9, Real, "REAL"),
    (10, Enumerated, "ENUMERATED"),
    (12, Utf8String, "UTF8String"),
    (13, RelativeOid, "RELATIVE-OID"),
    (16, Sequence, "SEQUENCE"),
    (17, Set, "SET"),
    (18, NumericString, "NumericString"),
    (19, PrintableString, "PrintableString"),
    (20, TeletexString, "TeletexString"),
    (21, VideotexString, "VideotexString"),
    (22, Ia5String, "IA5String"),
    (23, UtcTime, "UTCTime"),
    (24, GeneralizedTime, "GeneralizedTime"),
    (25, GraphicString, "GraphicString"),
    (26, VisibleString, "VisibleString"),
    (27, GeneralString, "GeneralString"),
    (28, UniversalString, "UniversalString"),
    (30, BmpString, "BMPString"),
}
