//! The ASN.1 module `RFC1155-SMI`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{IntRef, Null, ObjectIdentifier, OctetStringRef};
use quarn_derive::Choice;

/// `internet`
pub const INTERNET: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1");

/// `directory`
pub const DIRECTORY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.1");

/// `mgmt`
pub const MGMT: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.2");

/// `experimental`
pub const EXPERIMENTAL: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.3");

/// `private`
pub const PRIVATE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.4");

/// `enterprises`
pub const ENTERPRISES: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.4.1");

/// `ObjectName`
pub type ObjectName = ObjectIdentifier;

/// `ObjectSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ObjectSyntax<'a> {
    /// `simple`
    Simple(SimpleSyntax<'a>),
    /// `application-wide`
    ApplicationWide(ApplicationSyntax<'a>),
}

/// `SimpleSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum SimpleSyntax<'a> {
    /// `number`
    Number(IntRef<'a>),
    /// `string`
    String(OctetStringRef<'a>),
    /// `object`
    Object(ObjectIdentifier),
    /// `empty`
    Empty(Null),
}

/// `ApplicationSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum ApplicationSyntax<'a> {
    /// `address`
    Address(NetworkAddress<'a>),
    /// `counter`
    #[asn1(application = "1")]
    Counter(Counter),
    /// `gauge`
    #[asn1(application = "2")]
    Gauge(Gauge),
    /// `ticks`
    #[asn1(application = "3")]
    Ticks(TimeTicks),
    /// `arbitrary`
    #[asn1(application = "4")]
    Arbitrary(Opaque<'a>),
}

/// `NetworkAddress`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum NetworkAddress<'a> {
    /// `internet`
    #[asn1(application = "0")]
    Internet(IpAddress<'a>),
}

/// `IpAddress` with the constraint `(SIZE (4))`
///
/// Tagged `[APPLICATION 0] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type IpAddress<'a> = OctetStringRef<'a>;

/// `Counter` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 1] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Counter = u32;

/// `Gauge` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 2] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Gauge = u32;

/// `TimeTicks` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 3] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type TimeTicks = u32;

/// `Opaque`
///
/// Tagged `[APPLICATION 4] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Opaque<'a> = OctetStringRef<'a>;
