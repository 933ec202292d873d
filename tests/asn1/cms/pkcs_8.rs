//! The ASN.1 module `PKCS-8`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{ObjectIdentifier, OctetString, OwnedAny, SetOf};
use quarn_derive::{Enumerated, Sequence};

/// `AlgorithmIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier {
    /// `algorithm` with the constraint `({InfoObjectSet})`
    pub algorithm: ObjectIdentifier,
    /// `parameters` with the constraint `({InfoObjectSet}{@algorithm})`
    pub parameters: Option<OwnedAny>,
}

/// `PrivateKeyInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PrivateKeyInfo {
    /// `version`
    pub version: Version,
    /// `privateKeyAlgorithm`
    pub private_key_algorithm: AlgorithmIdentifier,
    /// `privateKey`
    pub private_key: PrivateKey,
    /// `attributes`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub attributes: Option<Attributes>,
}

/// `Version` with the constraint `(v1, ...)`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Version {
    /// `v1`
    V1 = 0,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `PrivateKey`
pub type PrivateKey = OctetString;

/// `Attributes`
pub type Attributes = SetOf<PkAttribute>;

/// `EncryptedPrivateKeyInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedPrivateKeyInfo {
    /// `encryptionAlgorithm`
    pub encryption_algorithm: AlgorithmIdentifier,
    /// `encryptedData`
    pub encrypted_data: EncryptedData,
}

/// `EncryptedData`
pub type EncryptedData = OctetString;

/// `PKAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PkAttribute {
    /// `type` with the constraint `({SupportedAttributes})`
    pub type_: ObjectIdentifier,
    /// `values` with the constraint `SIZE (0..MAX)`
    pub values: SetOf<OwnedAny>,
    /// `valuesWithContext` with the constraint `SIZE (1..MAX)`
    pub values_with_context: Option<SetOf<PkAttributeValuesWithContext>>,
}

/// The type in the component `valuesWithContext` of [`PkAttribute`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PkAttributeValuesWithContext {
    /// `value` with the constraint `({SupportedAttributes}{@type})`
    pub value: OwnedAny,
    /// `contextList` with the constraint `SIZE (1..MAX)`
    pub context_list: SetOf<Context>,
}

/// `Context`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Context {
    /// `contextType` with the constraint `({SupportedContexts})`
    pub context_type: ObjectIdentifier,
    /// `contextValues` with the constraint `SIZE (1..MAX)`
    pub context_values: SetOf<OwnedAny>,
    /// `fallback`
    #[asn1(default = "default_context_fallback")]
    pub fallback: bool,
}

fn default_context_fallback() -> bool {
    false
}
