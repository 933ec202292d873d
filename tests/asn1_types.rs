//! Every row of the core's ASN.1 type table names a runtime type that exists, with the row's tag:
//! a row whose type is missing fails to compile here, one whose tag differs fails the test.

use quarn::{FixedTag, Tag};

macro_rules! asn1_type {
    ($kind:ident, $keyword:literal, $tag:ident, $runtime_type:ident, $build:ident) => {
        (
            $keyword,
            Tag::$tag,
            <quarn::asn1::$runtime_type as FixedTag>::TAG,
        )
    };
}

#[test]
fn every_row_names_a_runtime_type_with_its_tag() {
    let rows: &[(&str, Tag, Tag)] = &include!(concat!(env!("OUT_DIR"), "/asn1_types.rs"));
    assert!(!rows.is_empty());
    for &(keyword, tag, runtime_tag) in rows {
        assert_eq!(runtime_tag, tag, "{keyword}");
    }
}
