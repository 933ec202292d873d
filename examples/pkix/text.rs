//! Readable forms of names, times and general names, as the example prints them and the tests
//! compare them.

use std::net::{Ipv4Addr, Ipv6Addr};

use quarn::asn1::{Any, DateTime};
use quarn::Tag;

use super::general_name::GeneralName;
use super::name::Name;
use super::oid;
use super::x509::Time;

/// A name in the order it is encoded, `C=DE, O=Example, CN=www.example.test`, with the values of a
/// multi-valued RDN joined by `+`.
pub fn name(name: &Name<'_>) -> String {
    name.iter()
        .map(|rdn| {
            rdn.iter()
                .map(|atv| {
                    let key = oid::name_of(&atv.oid)
                        .map(str::to_owned)
                        .unwrap_or_else(|| atv.oid.to_string());
                    format!("{key}={}", attribute_value(&atv.value))
                })
                .collect::<Vec<_>>()
                .join("+")
        })
        .collect::<Vec<_>>()
        .join(", ")
}

/// The text of a directory string, or `#` and the hex of the value's content when it is not text.
pub fn attribute_value(value: &Any<'_>) -> String {
    let text_tags = [
        Tag::Utf8String,
        Tag::PrintableString,
        Tag::Ia5String,
        Tag::TeletexString,
    ];
    match std::str::from_utf8(value.value()) {
        Ok(text) if text_tags.contains(&value.tag()) => text.to_owned(),
        _ => format!("#{}", hex(value.value(), "")),
    }
}

/// `2049-12-31 23:59:59 UTC (UTCTime)`.
pub fn time(time: &Time) -> String {
    let (date_time, kind) = match time {
        Time::UtcTime(utc) => (utc.to_date_time(), "UTCTime"),
        Time::GeneralTime(general) => (general.to_date_time(), "GeneralizedTime"),
    };
    format!("{} ({kind})", date_time_text(&date_time))
}

fn date_time_text(at: &DateTime) -> String {
    format!(
        "{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC",
        at.year(),
        at.month(),
        at.day(),
        at.hour(),
        at.minute(),
        at.second()
    )
}

/// `DNS:www.example.test`, `IP:192.0.2.10`, `email:...`, `URI:...`, `RID:...`, `dirName:...`,
/// `otherName:...`, `ediPartyName:...`, `X400Name:<unsupported>`: what openssl prints.
pub fn general_name(name: &GeneralName<'_>) -> String {
    match name {
        GeneralName::OtherName(other) => format!(
            "otherName:{};{}",
            oid::name_of(&other.type_id)
                .map(str::to_owned)
                .unwrap_or_else(|| other.type_id.to_string()),
            attribute_value(&other.value)
        ),
        GeneralName::Rfc822Name(email) => format!("email:{}", email.as_str()),
        GeneralName::DnsName(dns) => format!("DNS:{}", dns.as_str()),
        GeneralName::X400Address(_) => "X400Name:<unsupported>".to_owned(),
        GeneralName::DirectoryName(directory) => format!("dirName:{}", self::name(directory)),
        GeneralName::EdiPartyName(party) => {
            format!("ediPartyName:{}", attribute_value(&party.party_name))
        }
        GeneralName::UniformResourceIdentifier(uri) => format!("URI:{}", uri.as_str()),
        GeneralName::IpAddress(address) => format!("IP:{}", ip_address(address.as_bytes())),
        GeneralName::RegisteredId(id) => format!("RID:{id}"),
    }
}

fn ip_address(bytes: &[u8]) -> String {
    if let Ok(v4) = <[u8; 4]>::try_from(bytes) {
        Ipv4Addr::from(v4).to_string()
    } else if let Ok(v6) = <[u8; 16]>::try_from(bytes) {
        Ipv6Addr::from(v6).to_string()
    } else {
        format!("#{}", hex(bytes, ""))
    }
}

/// Hex, two digits a byte, joined by `separator`.
pub fn hex(bytes: &[u8], separator: &str) -> String {
    bytes
        .iter()
        .map(|byte| format!("{byte:02x}"))
        .collect::<Vec<_>>()
        .join(separator)
}
