//! The ASN.1 module `InformationFramework`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, ObjectIdentifier, SetOf};
use quarn_derive::{Choice, Sequence};

/// `Name`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Name<'a> {
    /// `rdnSequence`
    RdnSequence(RdnSequence<'a>),
}

/// `RDNSequence`
pub type RdnSequence<'a> = Vec<RelativeDistinguishedName<'a>>;

/// `RelativeDistinguishedName` with the constraint `SIZE (1..MAX)`
pub type RelativeDistinguishedName<'a> = SetOf<AttributeTypeAndValue<'a>>;

/// `AttributeTypeAndValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeTypeAndValue<'a> {
    /// `type` with the constraint `({SupportedAttributes})`
    pub type_: ObjectIdentifier,
    /// `value` with the constraint `({SupportedAttributes}{@type})`
    pub value: Any<'a>,
}
