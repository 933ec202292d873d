//! Every row of the core's ASN.1 type table, and of its table of the runtime's other types, names a
//! runtime type that exists, with the row's tag: a row whose type is missing fails to compile here,
//! one whose tag differs fails the test. The runtime's universal tags are the core's: its table is
//! written from the core's, and reads the numbers as the core gives them.

use std::fs;
use std::path::Path;

use quarn::{Choice, Decode, FixedTag, Tag};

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

macro_rules! runtime_type {
    ($name:ident, $tag:ident, $takes_every_tag:literal, $type:ty) => {
        (
            stringify!($name),
            stringify!($type),
            Tag::$tag,
            <$type as FixedTag>::TAG,
            $takes_every_tag,
            // A tag that no row has: only a type whose `Choice` takes every tag takes it.
            <$type as Choice<'_>>::can_decode(Tag::Real),
        )
    };
}

/// The core knows these types by their name alone, the last segment of the path to them; the type
/// that the row names for the test must be the one of that name.
#[test]
fn every_other_runtime_type_has_its_tag_and_takes_the_tags_the_core_expects() {
    let rows: &[(&str, &str, Tag, Tag, bool, bool)] =
        &include!(concat!(env!("OUT_DIR"), "/runtime_types.rs"));
    assert!(!rows.is_empty());
    for &(name, type_name, tag, runtime_tag, takes_every_tag, takes_real) in rows {
        let path = type_name.split('<').next().unwrap_or_default();
        assert_eq!(
            path.rsplit("::").next().map(str::trim),
            Some(name),
            "{type_name}"
        );
        assert_eq!(runtime_tag, tag, "{name}");
        assert_eq!(takes_real, takes_every_tag, "{name}");
    }
}

const UNIVERSAL_TAG_DEF: &str = "core/asn1_type/universal_tag.def";
const RUNTIME_UNIVERSAL_TAGS: &str = "quarn/src/tag/universal.rs";

/// The rows of the core's universal tag table: number, the runtime's variant, the type's name.
fn universal_tag_rows(def: &str) -> Vec<(u8, &str, &str)> {
    def.lines()
        .filter_map(|line| line.strip_prefix("QD_UNIVERSAL_TAG(")?.strip_suffix(')'))
        .map(|row| {
            let mut fields = row.splitn(3, ", ");
            let mut field = || fields.next().expect("a row has three fields");
            let number = field().parse().expect("a tag number");
            let (variant, name) = (field(), field());
            (number, variant, name.trim_matches('"'))
        })
        .collect()
}

/// The runtime's table as written from the core's.
fn runtime_universal_tags(rows: &[(u8, &str, &str)]) -> String {
    let rows: String = rows
        .iter()
        .map(|(number, variant, name)| format!("    ({number}, {variant}, \"{name}\"),\n"))
        .collect();
    format!(
        "// Written from {UNIVERSAL_TAG_DEF}, which the derives read too: edit that file, and\n\
         // `QD_UPDATE_GOLDEN=1 cargo test --test asn1_types` writes this one again.\n\n\
         use super::Tag;\n\nuniversal_tags! {{\n{rows}}}\n"
    )
}

fn read(path: &str) -> String {
    let path = Path::new(env!("CARGO_MANIFEST_DIR")).join(path);
    fs::read_to_string(&path).unwrap_or_else(|e| panic!("read {}: {e}", path.display()))
}

#[test]
fn the_runtime_table_of_universal_tags_is_written_from_the_core_table() {
    let expected = runtime_universal_tags(&universal_tag_rows(&read(UNIVERSAL_TAG_DEF)));
    if std::env::var_os("QD_UPDATE_GOLDEN").is_some() {
        let path = Path::new(env!("CARGO_MANIFEST_DIR")).join(RUNTIME_UNIVERSAL_TAGS);
        fs::write(path, &expected).expect("write the runtime's table");
    }
    assert!(
        read(RUNTIME_UNIVERSAL_TAGS) == expected,
        "{RUNTIME_UNIVERSAL_TAGS} is not what {UNIVERSAL_TAG_DEF} gives (QD_UPDATE_GOLDEN=1 writes it)"
    );
}

/// Each number of the core's table reads as the row's variant, under the row's name; every other
/// low number reads as a universal tag without a variant.
#[test]
fn the_runtime_reads_each_universal_number_as_the_core_names_it() {
    let def = read(UNIVERSAL_TAG_DEF);
    let rows = universal_tag_rows(&def);
    assert!(!rows.is_empty());
    for number in 1..=30u8 {
        // DER gives each type one form; SEQUENCE and SET are the constructed ones.
        let tag = Tag::from_der(&[number])
            .or_else(|_| Tag::from_der(&[number | 0x20]))
            .unwrap();
        match rows.iter().find(|(n, _, _)| *n == number) {
            Some((_, variant, name)) => {
                assert_eq!(format!("{tag:?}"), *variant, "{number}");
                assert_eq!(tag.to_string(), *name, "{number}");
                assert_eq!(tag.number().value(), u32::from(number), "{variant}");
            }
            None => assert!(matches!(tag, Tag::Universal { .. }), "{number}: {tag:?}"),
        }
    }
}
