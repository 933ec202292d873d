//! The ASN.1 module `Constructs`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, Ia5StringRef, IntRef, NumericStringRef, OctetStringRef, Utf8StringRef};
use quarn_derive::{Choice, Sequence, Set};

/// `Reach`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Reach<'a> {
    /// `phone`
    #[asn1(context_specific = "0")]
    Phone(NumericStringRef<'a>),
    /// `email`
    #[asn1(context_specific = "3")]
    Email(Ia5StringRef<'a>),
}

/// `Contact`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct Contact<'a> {
    /// `name`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    pub name: Utf8StringRef<'a>,
    /// `note`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub note: Option<Utf8StringRef<'a>>,
    /// `reach`
    pub reach: Reach<'a>,
}

/// `Mixed`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct Mixed<'a> {
    /// `note`
    #[asn1(private = "2", tag_mode = "IMPLICIT")]
    pub note: OctetStringRef<'a>,
    /// `label`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub label: Utf8StringRef<'a>,
    /// `flag`
    #[asn1(application = "5", tag_mode = "IMPLICIT")]
    pub flag: bool,
    /// `name`
    pub name: Utf8StringRef<'a>,
    /// `count`
    pub count: IntRef<'a>,
}

/// `Versioned`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct Versioned<'a> {
    /// `id` with the constraint `(0..255)`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub id: u8,
    /// `name`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    pub name: Utf8StringRef<'a>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `Extended`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Extended<'a> {
    /// `version`
    pub version: IntRef<'a>,
    /// `label`
    #[asn1(context_specific = "0", optional = "true")]
    pub label: Option<Utf8StringRef<'a>>,
    /// The components after the extension marker that the module does not list.
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `Text`
///
/// Tagged `[UNIVERSAL 12] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Text<'a> = OctetStringRef<'a>;

/// `Label`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Label<'a> {
    /// `text`
    #[asn1(universal = "12", tag_mode = "IMPLICIT")]
    pub text: Text<'a>,
    /// `wrapped`
    #[asn1(universal = "16")]
    pub wrapped: IntRef<'a>,
    /// `legacy`
    #[asn1(universal = "30", tag_mode = "IMPLICIT", optional = "true")]
    pub legacy: Option<OctetStringRef<'a>>,
}
